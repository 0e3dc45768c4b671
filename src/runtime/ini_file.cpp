#include "runtime/ini_file.h"

// Debian ships SimpleIni without its generic UTF-8 converter; plain char
// storage needs none (the bytes are checked to be UTF-8 text below) and gives
// the same CSimpleIniA type as every other converter choice.
#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <system_error>
#include <utility>

#include "runtime/numbers.h"

namespace rt {

struct IniFile::Values {
  // Several values of one key are all kept, so a reader can choose among
  // them rather than lose all but the last.
  CSimpleIniA ini{false, true};
  std::string text;  // the file as it was read, when it was read
};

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

// A settings file is small; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// "<doing> <file name>: <reason from errno>"; the caller knows the directory.
std::string failure(std::string_view doing, const std::filesystem::path& file) {
  const int err = errno;  // read before anything below can change it
  return std::string(doing) + " " + file.filename().string() + ": " +
         std::error_code(err, std::generic_category()).message();
}

std::string notRegular(const std::filesystem::path& file) {
  return file.filename().string() + " is not a regular file; it is left as it is";
}

enum class ReadResult { Missing, Failed, Ok };

ReadResult readWhole(const std::filesystem::path& path, std::string& out, std::string& error) {
  out.clear();
  // Opening a FIFO waits for a writer unless it is opened without blocking;
  // what is not a regular file is refused before anything is read from it.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT) return ReadResult::Missing;
    error = failure("reading", path);
    return ReadResult::Failed;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    error = failure("reading", path);
    return ReadResult::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    error = notRegular(path);
    return ReadResult::Failed;
  }
  // Non-blocking reads of a regular file are not defined everywhere.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = failure("reading", path);
    return ReadResult::Failed;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = failure("reading", path);
      return ReadResult::Failed;
    }
    if (n == 0) return ReadResult::Ok;
    out.append(buffer, static_cast<std::size_t>(n));
    if (out.size() > kMaxFileBytes) {
      error = path.filename().string() + " is too large to be a settings file";
      return ReadResult::Failed;
    }
  }
}

// A power cut can leave a file empty or full of NUL bytes, and other damage
// leaves bytes that are not text; SimpleIni accepts any of those as a file
// without values, which would hide the backup. So only non-empty UTF-8 text
// without control characters (other than tab and line ends) counts as a file.
bool isText(std::string_view s) {
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return false;
      ++i;
      continue;
    }
    const std::size_t extra = c >= 0xf5 ? 0 : c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 ? 1 : 0;
    if (extra == 0 || i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// Makes the rename of `file` itself durable.
bool syncDirectoryOf(const std::filesystem::path& file, std::string& error) {
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a directory and say so with EINVAL; the
  // rename is then as durable as they make it.
  if (!fd.valid() || (::fsync(fd.get()) != 0 && errno != EINVAL)) {
    error = failure("syncing the directory of", file);
    return false;
  }
  return true;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Where a chain of symbolic links from `path` ends (`path` itself when it is
// no link), so that a save replaces the file a link names and keeps the
// link. The end need not exist yet.
bool followLinks(const std::filesystem::path& path, std::filesystem::path& end,
                 std::string& error) {
  constexpr int kMostLinks = 40;  // as many as the kernel follows in one path
  end = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(end.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(end, ec);
    if (ec) {
      error = "reading the link " + path.filename().string() + ": " + ec.message();
      return false;
    }
    end = target.is_absolute() ? target : end.parent_path() / target;
  }
  error = path.filename().string() + ": too many levels of symbolic links";
  return false;
}

// Replaces `path` (or the file its links name) by `data` so that at every
// moment the disk holds the whole old file or the whole new one. The
// temporary name is fixed: a leftover of a crashed save is simply replaced
// by the next one instead of piling up.
bool writeDurably(const std::filesystem::path& link, std::string_view data, std::string& error) {
  std::filesystem::path path;
  if (!followLinks(link, path, error)) return false;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    error = notRegular(link);
    return false;
  }
  std::filesystem::path temp = path;
  temp += ".tmp";
  // A leftover that cannot be removed makes the exclusive create below fail
  // and say why; there is nothing more to report here.
  ::unlink(temp.c_str());
  UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    error = failure("creating", temp);
    return false;
  }
  // A stream's flush only reaches the kernel; fsync is what puts the bytes
  // on storage before the rename can make them the file.
  bool ok = writeAll(fd.get(), data) && ::fsync(fd.get()) == 0;
  if (!ok) error = failure("writing", temp);
  if (!fd.close() && ok) {
    ok = false;
    error = failure("closing", temp);
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = failure("renaming over", path);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  return syncDirectoryOf(path, error);
}

bool parseInto(CSimpleIniA& ini, const std::string& text) {
  ini.Reset();
  if (!isText(text) || ini.LoadData(text) < 0) {
    ini.Reset();  // a failed load may have kept part of the file
    return false;
  }
  return true;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path, Usable usable)
    : path_(std::move(path)), usable_(std::move(usable)), values_(std::make_unique<Values>()) {
  if (load(path_, error_)) {
    origin_ = Origin::File;
  } else if (std::string ignored; load(backupPath(), ignored)) {
    origin_ = Origin::Backup;
  }
}

IniFile::~IniFile() = default;

// Reads `from` into the values; false when it is missing, unreadable,
// damaged or of no use to the reader, with a note in `error` for anything
// but a missing file.
bool IniFile::load(const std::filesystem::path& from, std::string& error) {
  if (readWhole(from, values_->text, error) != ReadResult::Ok) return false;
  if (!parseInto(values_->ini, values_->text)) {
    error = from.filename().string() + " is damaged";
  } else if (usable_ && !usable_(*this)) {
    error = from.filename().string() + " holds nothing usable";
  } else {
    return true;
  }
  values_->ini.Reset();
  values_->text.clear();
  return false;
}

std::vector<std::string> IniFile::texts(std::string_view section, std::string_view key) const {
  CSimpleIniA::TNamesDepend values;
  values_->ini.GetAllValues(std::string(section).c_str(), std::string(key).c_str(), values);
  values.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (const CSimpleIniA::Entry& v : values) out.emplace_back(v.pItem);
  return out;
}

std::filesystem::path IniFile::backupPath() const {
  std::filesystem::path backup = path_;
  backup += ".bak";
  return backup;
}

std::optional<std::string> IniFile::readText(std::string_view section, std::string_view key) const {
  std::vector<std::string> all = texts(section, key);
  if (all.empty()) return std::nullopt;
  return std::move(all.back());
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
  const std::optional<std::string> text = readText(section, key);
  if (!text) return fallback;
  return parseReal(*text).value_or(fallback);
}

std::vector<double> IniFile::readReals(std::string_view section, std::string_view key) const {
  std::vector<double> out;
  for (const std::string& text : texts(section, key))
    if (const std::optional<double> v = parseReal(text)) out.push_back(*v);
  return out;
}

bool IniFile::writeReal(std::string_view section, std::string_view key, double value) {
  if (!std::isfinite(value)) {
    error_ = "a value that is not a finite number cannot be stored";
    return false;
  }
  // SimpleIni's own setter prints six decimals and would turn 1e-7 into 0.
  const std::string text = formatReal(value);
  const bool replaceAll = true;
  if (values_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), text.c_str(),
                            nullptr, replaceAll) < 0) {
    error_ = "out of memory";
    return false;
  }
  return true;
}

bool IniFile::save() {
  error_.clear();
  std::string text;
  if (values_->ini.Save(text) < 0) {
    error_ = "out of memory";
    return false;
  }
  // The file now on disk becomes the backup, but only when it is sound: a
  // damaged file must not replace a good backup.
  const IniFile onDisk(path_, usable_);
  if (onDisk.origin() == Origin::File &&
      !writeDurably(backupPath(), onDisk.values_->text, error_)) {
    return false;
  }
  return writeDurably(path_, text, error_);
}

}  // namespace rt
