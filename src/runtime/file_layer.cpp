#include "runtime/file_layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace rt {

namespace {

// Owns a file descriptor so every early return closes it.
class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // Closing can report a late write error (a full disk, a network file
  // system), which the destructor would have to swallow. The descriptor is
  // gone afterwards either way, so this is not retried on EINTR.
  bool close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class SystemFiles final : public FileLayer {
 public:
  Type type(const std::filesystem::path& path, bool follow, int& error) override {
    error = 0;
    struct stat info {};
    if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) {
      if (errno != ENOENT && errno != ENOTDIR) error = errno;
      return Type::kMissing;
    }
    if (S_ISREG(info.st_mode)) return Type::kRegular;
    if (S_ISDIR(info.st_mode)) return Type::kDirectory;
    if (S_ISLNK(info.st_mode)) return Type::kLink;
    return Type::kOther;
  }

  int read(const std::filesystem::path& path, bool follow, std::size_t limit,
           std::string& out) override {
    out.clear();
    // Opening a FIFO waits for a writer unless it is opened without
    // blocking; what is not a regular file is refused before any read.
    const int noFollow = follow ? 0 : O_NOFOLLOW;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow));
    if (!fd.valid()) return errno;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return kNotRegular;
    // Non-blocking reads of a regular file are not defined everywhere.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return 0;
      out.append(buffer, static_cast<std::size_t>(n));
      if (out.size() > limit) return kTooLarge;
    }
  }

  int readLink(const std::filesystem::path& path, std::filesystem::path& target) override {
    std::error_code ec;
    target = std::filesystem::read_symlink(path, ec);
    return ec.value();
  }

  int create(const std::filesystem::path& path, std::string_view data, std::string& step) override {
    step = "creating";
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return errno;
    // A stream's flush only reaches the kernel; fsync is what puts the
    // bytes on storage before a rename can make them the file.
    int error = 0;
    if (!writeAll(fd.get(), data)) {
      error = errno;
      step = "writing";
    } else if (::fsync(fd.get()) != 0) {
      error = errno;
      step = "writing";
    }
    if (!fd.close() && error == 0) {
      error = errno;
      step = "closing";
    }
    if (error != 0) ::unlink(path.c_str());
    return error;
  }

  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  }

  int remove(const std::filesystem::path& path) override {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
  }

  int makeDirectory(const std::filesystem::path& path) override {
    return ::mkdir(path.c_str(), 0755) == 0 ? 0 : errno;
  }

  int syncDirectory(const std::filesystem::path& path) override {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return errno;
    return ::fsync(fd.get()) == 0 ? 0 : errno;
  }
};

}  // namespace

FileLayer& systemFiles() {
  static SystemFiles files;
  return files;
}

bool makeFolders(FileLayer& files, const std::filesystem::path& dir, std::string& reason) {
  int error = 0;
  const FileLayer::Type type = files.type(dir, true, error);
  if (type == FileLayer::Type::kDirectory) return true;
  if (error != 0) {
    reason = "checking " + dir.string() + ": " + describeError(error);
    return false;
  }
  if (type != FileLayer::Type::kMissing) {
    reason = dir.string() + " is not a folder";
    return false;
  }
  std::filesystem::path target;
  if (files.type(dir, false, error) == FileLayer::Type::kLink && files.readLink(dir, target) == 0) {
    reason = dir.string() + " is a link to " + target.string() +
             ", which is not there: make that folder, or remove the link";
    return false;
  }
  const std::filesystem::path parent = dir.parent_path();
  if (parent.empty() || parent == dir) {
    reason = dir.string() + " is not there";
    return false;
  }
  if (!makeFolders(files, parent, reason)) return false;
  error = files.makeDirectory(dir);
  if (error != 0 && error != EEXIST) {
    reason = "making " + dir.string() + ": " + describeError(error);
    return false;
  }
  // A new folder is itself an entry of its parent: unsynced, a power cut
  // could take it away with every file saved in it.
  error = files.syncDirectory(parent);
  if (error != 0 && !syncNotPossible(error)) {
    reason = "syncing " + parent.string() + ": " + describeError(error);
    return false;
  }
  return true;
}

bool syncNotPossible(int error) { return error == EINVAL || error == EACCES; }

std::string describeError(int error) {
  if (error == FileLayer::kNotRegular) return "not a regular file";
  if (error == FileLayer::kTooLarge) return "too large to be a settings file";
  return std::error_code(error, std::generic_category()).message();
}

}  // namespace rt
