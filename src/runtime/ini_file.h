// A small INI settings file that survives crashes and power cuts.
//
// A phone can lose power or kill the app at any instant, and a settings file
// that comes back empty or half written would cost the player what it held.
// So a commit never writes the file in place: it writes a temporary file
// ("<name>.tmp") in the same directory, flushes it to storage, renames it
// over the file and flushes the directory, which leaves either the old or
// the new file on disk at every moment. The previous file is kept beside it
// as "<name>.bak" (committed the same way first) and read whenever the file
// itself is missing, empty, zero-filled (as some file systems leave it after
// a power cut), not text, or without what its reader needs.
//
// Both copies are read, and the one that holds more (by the reader's rank)
// is used; a save never rotates a file into the backup over a backup that
// holds more. A file that could not be read (locked, not a regular file:
// a FIFO, a device or a directory is never waited on) is never written over
// nor rotated. A symbolic link at the file's name is followed: the file it
// names is read and replaced, the link stays. The backup and the temporary
// files are the file's own: a link in their place is replaced, never
// followed.
//
// File operations go through an rt::FileLayer (the system's by default).
// They never throw: a failure comes back as false with a reason in error().
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/file_layer.h"

namespace rt {

class IniFile {
 public:
  // Where the values came from when the file was opened.
  enum class Origin {
    kNone,    // neither the file nor its backup could be used: no values
    kFile,    // the file itself
    kBackup,  // the file was missing or damaged; its backup was read
  };

  // How much a copy that parses holds, to choose between the file and its
  // backup (the higher wins; the file wins a tie). None when it holds
  // nothing its reader can use (its one key, say): it counts as damaged,
  // like a file of zeros. Without a rank every copy that parses counts the
  // same.
  using Rank = std::function<std::optional<double>(const IniFile&)>;

  // Opens the file at `path` and its backup, and reads the better one. A
  // file found in neither form is no error: the settings start empty.
  explicit IniFile(std::filesystem::path path, Rank rank = {}, FileLayer& files = systemFiles());
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path backupPath() const;
  Origin origin() const { return origin_; }
  // The rank of the copy read (none when neither was of use).
  std::optional<double> rank() const { return rank_; }

  // What was wrong with the file itself when it was opened: "is damaged",
  // "cannot be read (Permission denied)", "is not a regular file"; empty
  // when it was sound or missing.
  const std::string& fileProblem() const { return fileProblem_; }
  // The file could not be read, so save() leaves it as it is and fails.
  bool fileKept() const { return fileKept_; }

  // A key that stands more than once in a section (or in a section that
  // stands twice) holds all its values; the last one is the key's value.

  // The text at `key` in `section`, as written without the spaces around it.
  std::optional<std::string> readText(std::string_view section, std::string_view key) const;

  // The real at `key` in `section`, or `fallback` when the key is missing or
  // holds anything but a finite number (text, "nan", "inf", trailing junk).
  double readReal(std::string_view section, std::string_view key, double fallback) const;

  // Every finite number among the values of `key`, in the order of the file.
  std::vector<double> readReals(std::string_view section, std::string_view key) const;

  // Sets a real in memory, in place of every value the key had; save()
  // commits it. The text written is the shortest that reads back as exactly
  // the same number, whatever the locale. Non-finite values would not read
  // back, so they are refused (false, nothing changes).
  bool writeReal(std::string_view section, std::string_view key, double value);

  // Commits the settings: the file now on disk becomes the backup when it
  // is sound and holds at least what the backup holds (so a good backup is
  // never replaced by a worse one), then the new contents replace the file.
  // False with error() when the file could not be read (it is left as it
  // is) or could not be written; the file on disk is then still the old or
  // the new one, never a broken one.
  bool save();

  // Why the last failing call failed; empty when nothing failed.
  const std::string& error() const { return error_; }

 private:
  struct Values;  // the parsed INI, kept out of this header
  enum class Read { kMissing, kKept, kDamaged, kUsable };

  Read load(const std::filesystem::path& from, bool follow, std::string& problem);
  void choose();
  bool rotateBackup(const IniFile& onDisk);
  bool writeDurably(const std::filesystem::path& name, bool follow, std::string_view data);
  bool followLinks(const std::filesystem::path& name, std::filesystem::path& end);
  std::vector<std::string> texts(std::string_view section, std::string_view key) const;

  std::filesystem::path path_;
  Rank rankOf_;
  FileLayer& files_;
  std::unique_ptr<Values> values_;  // of the copy read
  Origin origin_ = Origin::kNone;
  std::optional<double> rank_;
  Read fileRead_ = Read::kMissing;  // how the file and its backup read
  Read backupRead_ = Read::kMissing;
  std::optional<double> fileRank_;
  std::optional<double> backupRank_;
  std::string fileProblem_;
  bool fileKept_ = false;
  std::string error_;
};

}  // namespace rt
