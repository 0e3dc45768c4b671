#include "shell/progress_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "runtime/geometry.h"
#include "runtime/ini_file.h"
#include "runtime/log.h"
#include "scoring/level_table.h"

namespace game {

namespace {

constexpr const char* kFileName = "save.ini";
constexpr const char* kSection = "Level";
constexpr const char* kKey = "Latest";

const int kFirstLevel = chainCode(1);

// The furthest level of the chain not above `stored` (with the runtime's
// tolerance, so a stored 11.999999 is level 12), else the first level.
double mendLevelCode(double stored) {
  if (!std::isfinite(stored)) return kFirstLevel;
  for (int p = kChainLength; p >= 1; --p)
    if (rt::atMost(chainCode(p), stored)) return chainCode(p);
  return kFirstLevel;
}

void logWarning(const std::string& message) { rt::logError(message); }

}  // namespace

ProgressStore::ProgressStore(std::filesystem::path dir, Log log)
    : dir_(std::move(dir)),
      file_(dir_ / kFileName),
      log_(log ? std::move(log) : Log(logWarning)),
      kept_(kFirstLevel) {}

double ProgressStore::load() const {
  const rt::IniFile file(file_);
  return std::max(mendLevelCode(file.readReal(kSection, kKey, kFirstLevel)), kept_);
}

bool ProgressStore::save(double levelCode) {
  kept_ = std::max(kept_, mendLevelCode(levelCode));
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) return fail(ec.message());

  rt::IniFile file(file_);
  const double stored = file.readReal(kSection, kKey, std::numeric_limits<double>::quiet_NaN());
  const double best = std::max(mendLevelCode(stored), kept_);
  // Nothing to write when the file itself already holds exactly this code;
  // a value read from the backup still means the file needs repair.
  if (file.origin() == rt::IniFile::Origin::File && stored == best) return true;
  if (!file.writeReal(kSection, kKey, best) || !file.save()) return fail(file.error());
  return true;
}

std::string ProgressStore::where() const { return file_.string(); }

bool ProgressStore::fail(const std::string& reason) {
  if (!std::exchange(warned_, true)) {
    log_("sweet-rings: cannot save progress in " + dir_.string() + ": " + reason +
         "; progress is kept for this run only");
  }
  return false;
}

}  // namespace game
