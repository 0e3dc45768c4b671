#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ini_file.h"
#include "shell/progress_store.h"

namespace fs = std::filesystem;

namespace {

const int kLevelCodes[] = {11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35};

// A directory of its own for each test, removed afterwards; named after the
// test and the process so parallel ctest runs never share one.
class ProgressStoreTest : public testing::Test {
 protected:
  ProgressStoreTest() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("sweet-progress-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~ProgressStoreTest() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const auto kQuiet = [](const std::string&) {};

double loadFresh(const fs::path& dir) { return game::ProgressStore(dir, kQuiet).load(); }

std::string saveFile(int level) { return "[Level]\nLatest=" + std::to_string(level) + "\n"; }

const std::string kZeros(4096, '\0');  // what some file systems leave after a power cut
const std::string kGarbage = "\x89PNG\r\n\x1a\n\xff\xfe\x01[Le\x80vel]\nLatest=2\xc3";

struct FileCase {
  const char* name;
  std::optional<std::string> file;    // save.ini, absent when nullopt
  std::optional<std::string> backup;  // save.ini.bak
  double level;
};

TEST_F(ProgressStoreTest, EveryStoredStateGivesALevelTheMapCanShow) {
  const FileCase cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, 11},
      {"empty file", "", std::nullopt, 11},
      {"zero-filled", kZeros, std::nullopt, 11},
      {"garbage bytes", kGarbage, std::nullopt, 11},
      {"no section", "Latest=24\n", std::nullopt, 11},
      {"section without key", "[Level]\nEarliest=24\n", std::nullopt, 11},
      {"not a number", "[Level]\nLatest=twelve\n", std::nullopt, 11},
      {"number with junk", "[Level]\nLatest=24 levels\n", std::nullopt, 11},
      {"nan", "[Level]\nLatest=nan\n", std::nullopt, 11},
      {"infinity", "[Level]\nLatest=inf\n", std::nullopt, 11},
      {"beyond a world's last level", "[Level]\nLatest=17\n", std::nullopt, 15},
      {"beyond the last level", "[Level]\nLatest=40\n", std::nullopt, 35},
      {"below the first level", "[Level]\nLatest=5\n", std::nullopt, 11},
      {"negative", "[Level]\nLatest=-3\n", std::nullopt, 11},
      {"between levels", "[Level]\nLatest=21.5\n", std::nullopt, 21},
      {"six decimals", "[Level]\nLatest=12.000000\n", std::nullopt, 12},
      {"edited on another system", "\xef\xbb\xbf[Level]\r\nLatest = 22\r\n", std::nullopt, 22},
      {"good file, broken backup", saveFile(24), kZeros, 24},
      {"zero-filled file, good backup", kZeros, saveFile(23), 23},
      {"empty file, good backup", "", saveFile(23), 23},
      {"garbage file, good backup", kGarbage, saveFile(23), 23},
      {"file gone, backup left", std::nullopt, saveFile(23), 23},
  };
  int n = 0;
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = root() / std::to_string(n++);
    fs::create_directories(dir);
    if (c.file) writeBytes(dir / "save.ini", *c.file);
    if (c.backup) writeBytes(dir / "save.ini.bak", *c.backup);

    EXPECT_EQ(loadFresh(dir), c.level);

    // Saving the level it gave repairs the file itself, whatever was wrong.
    ASSERT_TRUE(game::ProgressStore(dir, kQuiet).save(c.level));
    const rt::IniFile repaired(dir / "save.ini");
    EXPECT_EQ(repaired.origin(), rt::IniFile::Origin::kFile);
    EXPECT_EQ(repaired.readReal("Level", "Latest", 0), c.level);
  }
}

// A FIFO blocks a plain open() for ever; the alarm turns such a hang into a
// failed test instead of a stalled run.
class HangGuard {
 public:
  HangGuard() { ::alarm(30); }
  ~HangGuard() { ::alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

double storedIn(const fs::path& file) { return rt::IniFile(file).readReal("Level", "Latest", 0); }

struct HostileCase {
  const char* name;
  std::function<void(const fs::path& dir)> lay;         // puts the hostile things in the folder
  double loads;                                         // what a run starts with
  const char* told;                                     // what the line at load says, if any
  double saving;                                        // the level the run then saves
  bool saved;                                           // whether that save can succeed
  double reloads;                                       // what the next run starts with
  std::function<void(const fs::path& dir)> after = {};  // what must still be true
  bool locked = false;  // a case of permissions, which hold only for a player who is not root
};

void fifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

// The player a permission case needs: the test itself where it does not run
// as root; else a child process as `nobody`, whose failures fail the test.
// False when neither can be had.
bool asPlayer(const fs::path& root, const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return true;
  }
  const uid_t nobody = 65534;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (::lchown(e.path().c_str(), nobody, nobody) != 0) return false;
  if (::chown(root.c_str(), nobody, nobody) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(77);
    if (::access(root.c_str(), W_OK | X_OK) != 0) ::_exit(77);  // a temp folder only root reaches
    body();
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
  if (WEXITSTATUS(status) == 77) return false;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a case failed for the player (above)";
  return true;
}

TEST_F(ProgressStoreTest, HostileSaveFoldersNeitherHangNorLoseProgress) {
  const auto backupHolds = [](double level) {
    return [level](const fs::path& dir) { EXPECT_EQ(storedIn(dir / "save.ini.bak"), level); };
  };
  const auto withBackup = [](std::string file, int backup = 23) {
    return [file, backup](const fs::path& dir) {
      writeBytes(dir / "save.ini", file);
      writeBytes(dir / "save.ini.bak", saveFile(backup));
    };
  };
  const auto stillA = [](fs::file_type type, const char* name) {
    return [type, name](const fs::path& dir) {
      EXPECT_EQ(fs::symlink_status(dir / name).type(), type) << name << " was replaced";
    };
  };
  // A link where the game keeps a file of its own, to a file of the player's
  // outside the folder.
  const auto linkOver = [](const char* name) {
    return [name](const fs::path& d) {
      writeBytes(d / "save.ini", saveFile(23));
      writeBytes(d.parent_path() / (d.filename().string() + "-notes.txt"), "the player's notes");
      fs::create_symlink("../" + d.filename().string() + "-notes.txt", d / name);
    };
  };
  const auto notesUntouched = [](const fs::path& d) {
    EXPECT_EQ(slurp(d.parent_path() / (d.filename().string() + "-notes.txt")),
              "the player's notes");
    EXPECT_FALSE(fs::is_symlink(d / "save.ini.bak"));
    EXPECT_FALSE(fs::is_symlink(d / "save.ini.tmp"));
  };
  const auto locked = [](fs::perms perms, const char* name = "save.ini") {
    return [perms, name](const fs::path& d) {
      writeBytes(d / "save.ini", saveFile(23));
      writeBytes(d / "save.ini.bak", saveFile(22));
      fs::permissions(d / name, perms);
    };
  };
  const HostileCase cases[] = {
      // Things that are no regular file are read as missing and never replaced.
      {"save.ini is a FIFO", [](const fs::path& d) { fifo(d / "save.ini"); }, 11,
       "is not a regular file", 12, false, 11, stillA(fs::file_type::fifo, "save.ini")},
      {"save.ini is a FIFO, the backup is good",
       [](const fs::path& d) {
         fifo(d / "save.ini");
         writeBytes(d / "save.ini.bak", saveFile(23));
       },
       23, "level 23 from its backup", 24, false, 23, stillA(fs::file_type::fifo, "save.ini")},
      {"the backup is a FIFO",
       [](const fs::path& d) {
         writeBytes(d / "save.ini", saveFile(23));
         fifo(d / "save.ini.bak");
       },
       23, nullptr, 24, true, 24, stillA(fs::file_type::fifo, "save.ini.bak")},
      {"save.ini is a directory, the backup is good",
       [](const fs::path& d) {
         fs::create_directories(d / "save.ini" / "inside");
         writeBytes(d / "save.ini.bak", saveFile(23));
       },
       23, "or move it away, to save again", 24, false, 23,
       stillA(fs::file_type::directory, "save.ini")},
      // A link at save.ini is followed: the file it names is read and written, the link stays.
      {"save.ini is a link to a file elsewhere",
       [](const fs::path& d) {
         fs::create_directories(d / "synced");
         writeBytes(d / "synced" / "progress.ini", saveFile(22));
         fs::create_symlink("synced/progress.ini", d / "save.ini");
       },
       22, nullptr, 23, true, 23,
       [](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "save.ini"));
         EXPECT_EQ(storedIn(d / "synced" / "progress.ini"), 23);
         EXPECT_EQ(storedIn(d / "save.ini.bak"), 22);
       }},
      {"save.ini is a link to a file not made yet",
       [](const fs::path& d) {
         fs::create_directories(d / "synced");
         fs::create_symlink(d / "synced" / "progress.ini", d / "save.ini");
       },
       11, nullptr, 12, true, 12,
       [](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "save.ini"));
         EXPECT_EQ(storedIn(d / "synced" / "progress.ini"), 12);
       }},
      {"save.ini is a link to a FIFO",
       [](const fs::path& d) {
         fifo(d / "pipe");
         fs::create_symlink("pipe", d / "save.ini");
       },
       11, "is not a regular file", 12, false, 11, stillA(fs::file_type::fifo, "pipe")},
      {"save.ini is a link to itself",
       [](const fs::path& d) { fs::create_symlink("save.ini", d / "save.ini"); }, 11,
       "cannot be read", 12, false, 11, stillA(fs::file_type::symlink, "save.ini")},
      // The backup and the temporary file are the game's own: a link there is
      // replaced, and what it names is neither read nor written.
      {"the backup is a link to a file outside", linkOver("save.ini.bak"), 23, nullptr, 24, true,
       24, notesUntouched},
      {"the temporary file is a link to a file outside", linkOver("save.ini.tmp"), 23, nullptr, 24,
       true, 24, notesUntouched},
      // A leftover that cannot be removed does not block the save.
      {"a leftover temporary file that is a folder",
       [](const fs::path& d) {
         writeBytes(d / "save.ini", saveFile(21));
         fs::create_directories(d / "save.ini.tmp" / "keep");
       },
       21, nullptr, 22, true, 22, stillA(fs::file_type::directory, "save.ini.tmp")},
      // Text without a usable value is damaged: the backup is read and kept.
      {"no value", withBackup("[Level]\nLatest =\n"), 23, "is damaged; level 23 from its backup",
       24, true, 24, backupHolds(23)},
      {"cut short in the key", withBackup("[Level]\nLat"), 23, "is damaged", 24, true, 24,
       backupHolds(23)},
      {"cut short in the section", withBackup("[Lev"), 23, "is damaged", 24, true, 24,
       backupHolds(23)},
      {"nan", withBackup("[Level]\nLatest = nan\n"), 23, "is damaged", 24, true, 24,
       backupHolds(23)},
      {"other sections only", withBackup("[Sound]\nvolume = 3\n"), 23, "is damaged", 24, true, 24,
       backupHolds(23)},
      // Of the file and its backup the one that holds more counts, and a
      // save never rotates the lesser copy over it.
      {"the backup holds more", withBackup(saveFile(11), 23), 23,
       "the backup save.ini.bak holds more than", 24, true, 24, backupHolds(23)},
      {"the file holds more", withBackup(saveFile(24), 23), 24, nullptr, 25, true, 25,
       backupHolds(24)},
      // Progress never goes down: of several values the highest counts.
      {"the key twice",
       [](const fs::path& d) { writeBytes(d / "save.ini", "[Level]\nLatest = 23\nLatest = 12\n"); },
       23, nullptr, 13, true, 23,
       [](const fs::path& d) {
         const std::string text = slurp(d / "save.ini");
         EXPECT_EQ(text.find("Latest"), text.rfind("Latest")) << text;
       }},
      {"the key twice, the last one broken",
       [](const fs::path& d) { writeBytes(d / "save.ini", "[Level]\nLatest = 23\nLatest = x\n"); },
       23, nullptr, 13, true, 23},
      {"the section twice",
       [](const fs::path& d) {
         writeBytes(d / "save.ini", "[Level]\nLatest = 23\n[Level]\nLatest = 12\n");
       },
       23, nullptr, 13, true, 23},
      // A folder that is a link to nowhere (a drive not mounted) is not made.
      {"the save folder is a link to a folder that is not there",
       [](const fs::path& d) {
         fs::remove(d);
         fs::create_symlink(d.string() + "-elsewhere", d);
       },
       11, nullptr, 12, false, 11,
       [](const fs::path& d) { EXPECT_FALSE(fs::exists(d.string() + "-elsewhere")); }},
      // Permissions.
      {"save.ini cannot be read", locked(fs::perms::none), 22,
       "cannot be read (Permission denied); level 22 from its backup", 24, false, 22,
       [](const fs::path& d) {
         fs::permissions(d / "save.ini", fs::perms::owner_read);
         EXPECT_EQ(storedIn(d / "save.ini"), 23) << "the unreadable file was written over";
         EXPECT_EQ(storedIn(d / "save.ini.bak"), 22) << "the unreadable file was rotated";
       },
       true},
      {"the backup cannot be read", locked(fs::perms::none, "save.ini.bak"), 23, nullptr, 24, true,
       24,
       [](const fs::path& d) {
         fs::permissions(d / "save.ini.bak", fs::perms::owner_read);
         EXPECT_EQ(storedIn(d / "save.ini.bak"), 22) << "the unreadable backup was written over";
       },
       true},
      {"a folder that can be written but not listed",
       [](const fs::path& d) {
         writeBytes(d / "save.ini", saveFile(23));
         fs::permissions(d, fs::perms::owner_write | fs::perms::owner_exec);
       },
       23, nullptr, 24, true, 24,
       [](const fs::path& d) {
         fs::permissions(d, fs::perms::owner_all);
         EXPECT_EQ(storedIn(d / "save.ini.bak"), 23);
       },
       true},
  };
  const auto check = [&](const HostileCase& c, const fs::path& dir) {
    SCOPED_TRACE(c.name);
    c.lay(dir);
    const HangGuard guard;

    std::vector<std::string> told;
    game::ProgressStore first(dir, [&](const std::string& line) { told.push_back(line); });
    EXPECT_EQ(first.load(), c.loads);
    EXPECT_EQ(first.load(), c.loads);  // said once, however often loaded
    ASSERT_EQ(told.size(), c.told ? 1u : 0u) << (told.empty() ? "" : told[0]);
    if (c.told) {
      EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
    }

    std::vector<std::string> log;
    game::ProgressStore store(dir, [&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(store.save(c.saving), c.saved);
    EXPECT_EQ(log.size(), c.saved ? 0u : 1u);
    for (const std::string& line : log) EXPECT_TRUE(line.starts_with("sweet-rings: ")) << line;
    EXPECT_EQ(loadFresh(dir), c.reloads);
    if (c.after) c.after(dir);
  };
  std::vector<std::pair<const HostileCase*, fs::path>> lockedCases;
  int n = 0;
  for (const HostileCase& c : cases) {
    const fs::path dir = root() / std::to_string(n++);
    fs::create_directories(dir);
    if (c.locked)
      lockedCases.emplace_back(&c, dir);
    else
      check(c, dir);
  }
  const bool ran = asPlayer(root(), [&] {
    for (const auto& [c, dir] : lockedCases) check(*c, dir);
  });
  if (!ran)
    GTEST_SKIP() << "the permission cases need a player who is not root: the user nobody cannot be "
                    "had or cannot reach the test's folder";
}

TEST_F(ProgressStoreTest, EveryLevelCodeSurvivesSaveAndLoad) {
  for (int code : kLevelCodes) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(game::ProgressStore(root()).save(code));
    EXPECT_EQ(loadFresh(root()), code);
  }
  EXPECT_FALSE(fs::exists(root() / "save.ini.tmp"));
  EXPECT_FALSE(fs::exists(root() / "save.ini.bak.tmp"));
}

TEST_F(ProgressStoreTest, RealsReadBackExactlyAsWritten) {
  const double values[] = {
      24, 0.1, -2.5, 1e-7, 1e300, 123456.78901234567, 4.9e-324, -0.0, 1e21, 2.225073858507201e-308};
  const fs::path path = root() / "settings.ini";
  for (double v : values) {
    SCOPED_TRACE(v);
    rt::IniFile out(path);
    ASSERT_TRUE(out.writeReal("Numbers", "value", v));
    ASSERT_TRUE(out.save()) << out.error();
    const double back = rt::IniFile(path).readReal("Numbers", "value", 1);
    EXPECT_EQ(back, v);
    EXPECT_EQ(std::signbit(back), std::signbit(v));
  }
}

TEST_F(ProgressStoreTest, TheSaveFileHoldsTheLevelCodeAsAPlainWholeNumber) {
  ASSERT_TRUE(game::ProgressStore(root()).save(23));
  EXPECT_EQ(slurp(root() / "save.ini"), "[Level]\nLatest = 23\n");
}

TEST_F(ProgressStoreTest, ProgressNeverGoesDown) {
  ASSERT_TRUE(game::ProgressStore(root()).save(24));
  EXPECT_TRUE(game::ProgressStore(root()).save(13));  // a fresh run replaying an old level
  EXPECT_EQ(loadFresh(root()), 24);

  game::ProgressStore store(root());
  EXPECT_TRUE(store.save(25));
  EXPECT_TRUE(store.save(11));
  EXPECT_EQ(store.load(), 25);
  EXPECT_EQ(loadFresh(root()), 25);
}

// A browser keeps files in memory and copies them to lasting storage when
// told: it must hear of every write that reached the file, and only of those.
TEST_F(ProgressStoreTest, TheCommitHookHearsOfEveryWriteAndNothingElse) {
  int commits = 0;
  const auto count = [&] { ++commits; };
  game::ProgressStore store(root(), {}, count);
  EXPECT_TRUE(store.save(12));
  EXPECT_EQ(commits, 1);
  EXPECT_TRUE(store.save(12));  // already on file: nothing written
  EXPECT_TRUE(store.save(11));  // never lowered: nothing written
  EXPECT_EQ(commits, 1);
  EXPECT_TRUE(store.save(13));
  EXPECT_EQ(commits, 2);

  writeBytes(root() / "afile", "a file in the way of the directory");
  std::vector<std::string> log;
  game::ProgressStore blocked(
      root() / "afile" / "sub", [&](const std::string& line) { log.push_back(line); }, count);
  EXPECT_FALSE(blocked.save(14));
  EXPECT_EQ(commits, 2);
}

TEST_F(ProgressStoreTest, AnUnwritableDirectoryIsReportedOnceAndTheRunGoesOn) {
  writeBytes(root() / "afile", "a regular file, so no directory can be made under it");
  // Root ignores permission bits, so the unwritable directories are made by
  // a file in the way, or by a link to a drive that is not there.
  const fs::path blockedDir = root() / "afile" / "sub";
  const fs::path unmounted = root() / "unmounted";
  fs::create_symlink(root() / "drive" / "saves", unmounted);

  for (const auto& [dir, before] : {std::pair{blockedDir, 11.0}, std::pair{unmounted, 11.0}}) {
    SCOPED_TRACE(dir.string());
    std::vector<std::string> log;
    game::ProgressStore store(dir, [&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(store.load(), before);
    EXPECT_FALSE(store.save(24));
    EXPECT_FALSE(store.save(25));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("sweet-rings: cannot save progress in " + dir.string() + ": ", 0), 0u)
        << log[0];
    EXPECT_NE(log[0].find("; progress is kept for this run only"), std::string::npos) << log[0];

    EXPECT_EQ(store.load(), 25);        // kept for this run
    EXPECT_EQ(loadFresh(dir), before);  // but not on disk
  }
}

TEST_F(ProgressStoreTest, ACrashBeforeTheRenameLeavesTheOldProgress) {
  for (const std::string& leftover : {saveFile(25), kGarbage, kZeros}) {
    ASSERT_TRUE(game::ProgressStore(root()).save(13));
    // The crash: a temporary file written, in full or in part, never renamed.
    writeBytes(root() / "save.ini.tmp", leftover);
    writeBytes(root() / "save.ini.bak.tmp", leftover);
    EXPECT_EQ(loadFresh(root()), 13);

    ASSERT_TRUE(game::ProgressStore(root()).save(14));
    EXPECT_EQ(loadFresh(root()), 14);
    EXPECT_FALSE(fs::exists(root() / "save.ini.tmp"));
    fs::remove_all(root() / "save.ini");
    fs::remove_all(root() / "save.ini.bak");
  }
}

TEST_F(ProgressStoreTest, APowerCutThatZeroesTheFileFallsBackToThePreviousSave) {
  ASSERT_TRUE(game::ProgressStore(root()).save(13));
  ASSERT_TRUE(game::ProgressStore(root()).save(14));
  writeBytes(root() / "save.ini", kZeros);
  EXPECT_EQ(loadFresh(root()), 13);

  // Saving over the zeroed file must not make the zeros the backup.
  ASSERT_TRUE(game::ProgressStore(root()).save(14));
  EXPECT_EQ(loadFresh(root()), 14);
  writeBytes(root() / "save.ini", kZeros);
  EXPECT_EQ(loadFresh(root()), 13);
}

}  // namespace
