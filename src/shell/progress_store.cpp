#include "shell/progress_store.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "game/level_table.h"
#include "runtime/geometry.h"
#include "runtime/ini_file.h"
#include "runtime/log.h"
#include "runtime/numbers.h"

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
  for (int p = chainLength(); p >= 1; --p)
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

// How far a copy goes: the file and its backup are compared by it. A file
// without a number under the key (cut short, emptied, edited away) counts
// as damaged: it never counts, and it never becomes the backup itself.
std::optional<double> progressIn(const rt::IniFile& file) {
  const std::optional<double> stored = highestStored(file);
  if (!stored) return std::nullopt;
  return mendLevelCode(*stored);
}

std::string levelText(std::optional<double> code) {
  return "level " + rt::formatReal(code.value_or(kFirstLevel));
}

}  // namespace

ProgressStore::ProgressStore(std::filesystem::path dir, Log log, Committed committed,
                             rt::FileLayer& files)
    : dir_(std::move(dir)),
      file_(dir_ / kFileName),
      log_(log ? std::move(log) : Log(logWarning)),
      committed_(std::move(committed)),
      files_(files),
      kept_(kFirstLevel) {}

double ProgressStore::load() {
  const rt::IniFile file(file_, progressIn, files_);
  if (!std::exchange(told_, true)) tell(file);
  return std::max(file.rank().value_or(kFirstLevel), kept_);
}

// One line at load when the file was of no use or the backup held more:
// which file, what was wrong, what the game goes on with.
void ProgressStore::tell(const rt::IniFile& file) {
  const std::string name = file.path().string();
  const std::string backup = file.backupPath().filename().string();
  std::string line;
  if (file.origin() == rt::IniFile::Origin::kBackup && file.fileProblem().empty()) {
    line = "the backup " + backup + " holds more than " + name + "; " + levelText(file.rank()) +
           " from it is used";
  } else if (file.origin() == rt::IniFile::Origin::kBackup) {
    line = name + " " + file.fileProblem() + "; " + levelText(file.rank()) + " from its backup " +
           backup + " is used";
  } else if (!file.fileProblem().empty()) {
    line = name + " " + file.fileProblem() + "; the game starts from " + levelText(std::nullopt);
  } else {
    return;
  }
  if (file.fileKept()) {
    // Every save would fail for the same reason: this line says it for them.
    warned_ = true;
    line +=
        "; it is left as it is and progress is kept for this run only (make it a file the "
        "game can read, or move it away, to save again)";
  }
  log_("sweet-rings: " + line);
}

bool ProgressStore::save(double levelCode) {
  kept_ = std::max(kept_, mendLevelCode(levelCode));
  if (std::string reason; !rt::makeFolders(files_, dir_, reason)) return fail(reason);

  rt::IniFile file(file_, progressIn, files_);
  const double best = std::max(file.rank().value_or(kFirstLevel), kept_);
  // Nothing to write when the file itself already holds exactly this code
  // and nothing else; a value read from the backup still means the file
  // needs repair.
  if (file.origin() == rt::IniFile::Origin::kFile &&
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
