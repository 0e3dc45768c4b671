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
// Only regular files are read or replaced: a FIFO, a device or a directory
// under the file's name is neither waited on nor touched. A symbolic link is
// followed: the file it names is read and replaced, the link stays.
//
// POSIX file calls only. File system failures never throw: they come back
// as false with a reason in error().
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class IniFile {
 public:
  // Where the values came from when the file was opened.
  enum class Origin {
    None,    // neither the file nor its backup could be used: no values
    File,    // the file itself
    Backup,  // the file was missing or damaged; its backup was read
  };

  // Whether a file that parses holds what its reader needs (its one key,
  // say); one that does not counts as damaged, like a file of zeros.
  using Usable = std::function<bool(const IniFile&)>;

  // Opens the file at `path` and reads it, or its backup. A file found in
  // neither form is no error: the settings start empty.
  explicit IniFile(std::filesystem::path path, Usable usable = {});
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path backupPath() const;
  Origin origin() const { return origin_; }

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

  // Commits the settings: the file now on disk becomes the backup (unless
  // it is damaged, so a good backup is never replaced by a bad one), then
  // the new contents replace the file. False with error() on any failure,
  // and when the file or the backup is something other than a regular
  // file; the file on disk is then still the old or the new one, never a
  // broken one.
  bool save();

  // Why the last failing call failed, or what was wrong with the file when
  // it was opened (unreadable, damaged); empty when nothing failed.
  const std::string& error() const { return error_; }

 private:
  struct Values;  // the parsed INI, kept out of this header

  bool load(const std::filesystem::path& from, std::string& error);
  std::vector<std::string> texts(std::string_view section, std::string_view key) const;

  std::filesystem::path path_;
  Usable usable_;
  std::unique_ptr<Values> values_;
  Origin origin_ = Origin::None;
  std::string error_;
};

}  // namespace rt
