// The few file operations a settings file makes, behind one small interface,
// so that a test can stand in for the disk: refuse a read as a locked file
// would, or record every step of a save and build the states a power cut
// could leave.
//
// Every operation returns 0 or the errno value of what failed; none throws.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

class FileLayer {
 public:
  enum class Type { kMissing, kRegular, kDirectory, kLink, kOther };

  // What a read returns for something that is not a regular file (a FIFO, a
  // device, a directory): it is never waited on nor read.
  static constexpr int kNotRegular = -1;
  // What a read returns for a file larger than its limit.
  static constexpr int kTooLarge = -2;

  virtual ~FileLayer() = default;

  // What stands at `path`; `follow`: what a link there names. Missing when
  // nothing does; `error` holds the errno value when the check itself
  // failed (0 else).
  virtual Type type(const std::filesystem::path& path, bool follow, int& error) = 0;

  // The whole of a regular file of at most `limit` bytes. `follow`: a link
  // at `path` is followed; otherwise a link is refused with ELOOP.
  virtual int read(const std::filesystem::path& path, bool follow, std::size_t limit,
                   std::string& out) = 0;

  virtual int readLink(const std::filesystem::path& path, std::filesystem::path& target) = 0;

  // A new file holding `data`, on storage when this returns 0: created
  // (never over anything already there), written, flushed to storage and
  // closed. `step` names the step that failed ("creating", "writing"...); a
  // file left half made is removed.
  virtual int create(const std::filesystem::path& path, std::string_view data,
                     std::string& step) = 0;

  // Replaces `to` by `from`, in one step; a link at `to` is replaced itself.
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // Removes a file or a link, never a directory.
  virtual int remove(const std::filesystem::path& path) = 0;

  virtual int makeDirectory(const std::filesystem::path& path) = 0;

  // Puts the directory's own changes (files made, renamed, removed in it)
  // on storage.
  virtual int syncDirectory(const std::filesystem::path& path) = 0;
};

// The system's files, through POSIX calls.
FileLayer& systemFiles();

// Makes the folder `dir` and any folder above it that is missing, each new
// folder's own entry put on storage with its parent. False with a sentence
// in `reason` when it cannot be made or something else stands in its way
// (a link to a folder that is not there: that one is not made, since the
// place it names may be a drive not mounted now).
bool makeFolders(FileLayer& files, const std::filesystem::path& dir, std::string& reason);

// A directory sync that cannot be made at all: some file systems cannot
// sync a directory (EINVAL), and a folder the game may write but not read
// (mode 0300) cannot be opened for it (EACCES). The change is then as
// durable as the system makes it, and the save goes on.
bool syncNotPossible(int error);

// "Permission denied" and the like for an errno value, and words for the
// layer's own codes.
std::string describeError(int error);

}  // namespace rt
