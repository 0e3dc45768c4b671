// The player's progress across runs: the furthest unlocked level code, kept
// in "save.ini" (section "Level", key "Latest") in a directory the app
// chooses. Whatever the file holds, the map always gets a level code it can
// show, and progress never goes backwards.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace game {

class ProgressStore {
 public:
  using Log = std::function<void(const std::string&)>;
  using Committed = std::function<void()>;

  // `log` receives the one warning about a directory that cannot be written;
  // by default it goes to the program's log. Keep one store for the whole
  // run so the warning is given once. `committed`, if set, is told after
  // every save that reached the file (a browser then copies it to lasting
  // storage).
  explicit ProgressStore(std::filesystem::path dir, Log log = {}, Committed committed = {});

  // The furthest unlocked level code: 11 when nothing is stored, otherwise
  // the stored value mended to a level code (a value that is none would
  // leave the map without a single level button); of several values, the
  // highest. A file without a number under the key is damaged: the backup
  // counts instead. Never below what this store was asked to save during
  // the run, so progress that could not be written is still kept until the
  // app quits.
  double load() const;

  // Stores `levelCode` unless the file already holds a higher one. Creates
  // the directory if needed. False when the progress could not be written;
  // the game goes on regardless.
  bool save(double levelCode);

  // The path of the save file, for messages.
  std::string where() const;

 private:
  bool fail(const std::string& reason);

  std::filesystem::path dir_;
  std::filesystem::path file_;
  Log log_;
  Committed committed_;
  double kept_;  // the highest level code saved this run, written or not
  bool warned_ = false;
};

}  // namespace game
