#include "shell/progress_store.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "game/level_table.h"
#include "runtime/geometry.h"
#include "runtime/ini_file.h"
#include "runtime/log.h"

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

// Of several values under the key (an edit, a merge of two copies) the
// highest counts: progress never goes down. None when there is no number.
std::optional<double> highestStored(const rt::IniFile& file) {
  const std::vector<double> stored = file.readReals(kSection, kKey);
  if (stored.empty()) return std::nullopt;
  return *std::max_element(stored.begin(), stored.end());
}

// A file without a number under the key (cut short, emptied, edited away)
// counts as damaged: its backup is read instead, and it never becomes the
// backup itself.
bool holdsProgress(const rt::IniFile& file) { return highestStored(file).has_value(); }

}  // namespace

ProgressStore::ProgressStore(std::filesystem::path dir, Log log, Committed committed)
    : dir_(std::move(dir)),
      file_(dir_ / kFileName),
      log_(log ? std::move(log) : Log(logWarning)),
      committed_(std::move(committed)),
      kept_(kFirstLevel) {}

double ProgressStore::load() const {
  const rt::IniFile file(file_, holdsProgress);
  return std::max(mendLevelCode(highestStored(file).value_or(kFirstLevel)), kept_);
}

bool ProgressStore::save(double levelCode) {
  kept_ = std::max(kept_, mendLevelCode(levelCode));
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) return fail(ec.message());

  rt::IniFile file(file_, holdsProgress);
  const double best = std::max(mendLevelCode(highestStored(file).value_or(kFirstLevel)), kept_);
  // Nothing to write when the file itself already holds exactly this code
  // and nothing else; a value read from the backup still means the file
  // needs repair.
  if (file.origin() == rt::IniFile::Origin::File &&
      file.readReals(kSection, kKey) == std::vector<double>{best})
    return true;
  if (!file.writeReal(kSection, kKey, best) || !file.save()) return fail(file.error());
  if (committed_) committed_();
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
