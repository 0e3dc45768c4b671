#include "runtime/ini_file.h"

// Debian ships SimpleIni without its generic UTF-8 converter; plain char
// storage needs none (the bytes are checked to be UTF-8 text below) and gives
// the same CSimpleIniA type as every other converter choice.
#ifndef SI_NO_CONVERSION
#define SI_NO_CONVERSION
#endif
#include <SimpleIni.h>

#include <cerrno>
#include <cmath>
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

// A settings file is small; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// Temporary names tried in turn: a leftover that cannot be removed (a
// folder made under the first name) takes the next.
constexpr int kTemporaryNames = 4;

// "<doing> <file name>: <reason>"; the caller knows the directory.
std::string failure(std::string_view doing, const std::filesystem::path& file, int error) {
  return std::string(doing) + " " + file.filename().string() + ": " + describeError(error);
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

bool parseInto(CSimpleIniA& ini, const std::string& text) {
  ini.Reset();
  if (!isText(text) || ini.LoadData(text) < 0) {
    ini.Reset();  // a failed load may have kept part of the file
    return false;
  }
  return true;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path, Rank rank, FileLayer& files)
    : path_(std::move(path)),
      rankOf_(std::move(rank)),
      files_(files),
      values_(std::make_unique<Values>()) {
  fileRead_ = load(path_, true, fileProblem_);
  fileKept_ = fileRead_ == Read::kKept;
  fileRank_ = rank_;
  std::unique_ptr<Values> fileValues = std::exchange(values_, std::make_unique<Values>());
  std::string ignored;  // a broken backup is no news while the file is there
  backupRead_ = load(backupPath(), false, ignored);
  backupRank_ = rank_;
  if (fileRead_ == Read::kUsable && (backupRead_ != Read::kUsable || *fileRank_ >= *backupRank_)) {
    values_ = std::move(fileValues);
    origin_ = Origin::kFile;
    rank_ = fileRank_;
  } else if (backupRead_ == Read::kUsable) {
    origin_ = Origin::kBackup;
  } else {
    origin_ = Origin::kNone;
  }
}

IniFile::~IniFile() = default;

// Reads `from` into the values and ranks it; the values stay empty unless
// it is of use. `follow`: a link at `from` is read through; otherwise a
// link is no copy of ours and counts as missing, to be replaced.
IniFile::Read IniFile::load(const std::filesystem::path& from, bool follow, std::string& problem) {
  rank_.reset();
  const int error = files_.read(from, follow, kMaxFileBytes, values_->text);
  Read read = Read::kUsable;
  if (error == ENOENT || error == ENOTDIR || (!follow && error == ELOOP)) {
    read = Read::kMissing;
  } else if (error == FileLayer::kTooLarge) {
    problem = "is too large to be a settings file";
    read = Read::kDamaged;
  } else if (error == FileLayer::kNotRegular) {
    problem = "is not a regular file";
    read = Read::kKept;
  } else if (error != 0) {
    problem = "cannot be read (" + describeError(error) + ")";
    read = Read::kKept;
  } else if (!parseInto(values_->ini, values_->text)) {
    problem = "is damaged";
    read = Read::kDamaged;
  } else if (rankOf_) {
    rank_ = rankOf_(*this);
    if (!rank_) {
      problem = "is damaged";
      read = Read::kDamaged;
    }
  } else {
    rank_ = 0;
  }
  if (read != Read::kUsable) {
    values_->ini.Reset();
    values_->text.clear();
  }
  return read;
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
  // What is on disk now, read afresh: another run may have saved since.
  const IniFile onDisk(path_, rankOf_, files_);
  if (onDisk.fileKept_) {
    error_ = path_.filename().string() + " " + onDisk.fileProblem_ + "; it is left as it is";
    return false;
  }
  // The backup is a second copy: the new file is written even when it
  // could not be brought up to date.
  rotateBackup(onDisk);
  return writeDurably(path_, true, text);
}

// The file on disk becomes the backup, but only when it is sound and holds
// no less than the backup: a damaged or older file must not replace a
// better copy. A backup that could not be read is not written over either.
bool IniFile::rotateBackup(const IniFile& onDisk) {
  if (onDisk.fileRead_ != Read::kUsable || onDisk.origin_ != Origin::kFile) return true;
  if (onDisk.backupRead_ == Read::kKept) return true;
  return writeDurably(backupPath(), false, onDisk.values_->text);
}

// Replaces `name` (or, with `follow`, the file its links name) by `data`
// so that at every moment the disk holds the whole old file or the whole
// new one. The temporary name is fixed: a leftover of a crashed save is
// simply replaced by the next one instead of piling up; a link in its place
// is removed, not followed.
bool IniFile::writeDurably(const std::filesystem::path& name, bool follow, std::string_view data) {
  std::filesystem::path path = name;
  if (follow && !followLinks(name, path)) return false;
  int error = 0;
  const FileLayer::Type type = files_.type(path, false, error);
  if (type == FileLayer::Type::kDirectory || type == FileLayer::Type::kOther) {
    error_ = name.filename().string() + " is not a regular file; it is left as it is";
    return false;
  }
  std::filesystem::path temp;
  for (int n = 0; n < kTemporaryNames; ++n) {
    temp = path;
    temp += n == 0 ? std::string(".tmp") : ".tmp." + std::to_string(n);
    files_.remove(temp);  // a leftover; what cannot be removed fails the create
    std::string step;
    error = files_.create(temp, data, step);
    if (error == 0) break;
    if (error != EEXIST) {
      error_ = failure(step, temp, error);
      return false;
    }
  }
  if (error != 0) {
    error_ = path.filename().string() + ".tmp is in the way and cannot be removed: remove it";
    return false;
  }
  error = files_.rename(temp, path);
  if (error != 0) {
    files_.remove(temp);
    error_ = failure("renaming over", path, error);
    return false;
  }
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  error = files_.syncDirectory(dir);
  if (error != 0 && !syncNotPossible(error)) {
    error_ = failure("syncing the folder of", path, error);
    return false;
  }
  return true;
}

// Where a chain of symbolic links from `name` ends (`name` itself when it
// is no link), so that a save replaces the file a link names and keeps the
// link. The end need not exist yet.
bool IniFile::followLinks(const std::filesystem::path& name, std::filesystem::path& end) {
  constexpr int kMostLinks = 40;  // as many as the kernel follows in one path
  end = name;
  for (int links = 0; links < kMostLinks; ++links) {
    int error = 0;
    if (files_.type(end, false, error) != FileLayer::Type::kLink) return true;
    std::filesystem::path target;
    if ((error = files_.readLink(end, target)) != 0) {
      error_ = failure("reading the link", name, error);
      return false;
    }
    end = target.is_absolute() ? target : end.parent_path() / target;
  }
  error_ = name.filename().string() + ": too many levels of symbolic links";
  return false;
}

}  // namespace rt
