// The player's progress across runs: the furthest unlocked level code, kept
// in "save.ini" (section "Level", key "Latest") in a directory the app
// chooses. Whatever the file holds, the map always gets a level code it can
// show, and progress never goes backwards.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/file_layer.h"

namespace rt {
class IniFile;
}

namespace game {

class ProgressStore {
 public:
  using Log = std::function<void(const std::string&)>;
  using Committed = std::function<void()>;

  // `log` receives one line about a save file that is damaged or could not
  // be read, or a backup used in its place, when it is loaded, and one
  // about a directory that cannot be written; by default they go to the
  // program's log. Keep one store for the whole run so each is given once.
  // `committed`, if set, is told after every save that reached the file (a
  // browser then copies it to lasting storage). `files`: the disk.
  explicit ProgressStore(std::filesystem::path dir, Log log = {}, Committed committed = {},
                         rt::FileLayer& files = rt::systemFiles());

  // The furthest unlocked level code: 11 when nothing is stored, otherwise
  // the stored value mended to a level code (a value that is none would
  // leave the map without a single level button); of several values, and
  // of the file and its backup, the highest. A file without a number under
  // the key is damaged and never counts. Never below what this store was
  // asked to save during the run, so progress that could not be written is
  // still kept until the app quits.
  double load();

  // Stores `levelCode` unless the file already holds a higher one. Creates
  // the directory if needed. False when the progress could not be written;
  // the game goes on regardless.
  bool save(double levelCode);

  // The path of the save file, for messages.
  std::string where() const;

 private:
  bool fail(const std::string& reason);
  void tell(const rt::IniFile& file);

  std::filesystem::path dir_;
  std::filesystem::path file_;
  Log log_;
  Committed committed_;
  rt::FileLayer& files_;
  double kept_;          // the highest level code saved this run, written or not
  bool warned_ = false;  // about saving
  bool told_ = false;    // about what was loaded
};

}  // namespace game
