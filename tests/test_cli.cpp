// The sweet-rings program from the outside: exit codes, messages, scripts
// from files and stdin, and the dumps a seeded headless run prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/script.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Taps on circles 1, 2, 5 and 4 with dumps between, over 120 frames.
constexpr const char* kPlayScript =
    "# a short seeded game\n"
    "1 dump\n"
    "10 tap 360 300\n"
    "30 dump\n"
    "40 tap 590 500\n"
    "60 tap 130 800\n"
    "61 dump\n"
    "90 tap 360 1000\n"
    "100 dump\n"
    "120 dump\n";

class Cli : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("sweet_cli_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path file(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Runs the game headless with `args`, feeding `input` on stdin.
  Result run(const std::string& args, const std::string& input = "") {
    return launch("--headless " + args, input);
  }
  // The same with its standard output sent to `where` (/dev/full, say)
  // and the shell's `limits` set first.
  Result runInto(const std::string& where, const std::string& limits, const std::string& args,
                 const std::string& input) {
    shell_ = limits;
    stdout_ = where;
    Result r = launch("--headless " + args, input);
    shell_.clear();
    stdout_.clear();
    return r;
  }
  // The same in a window (on SDL's dummy video driver), for what must happen
  // before one opens.
  Result runWindow(const std::string& args) { return launch(args, ""); }

  Result launch(const std::string& args, const std::string& input) {
    const fs::path in = file("stdin.txt", input), out = dir_ / "stdout.txt",
                   err = dir_ / "stderr.txt";
    const std::string command = shell_ + env_ + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + audio_ +
                                " '" + std::string(SWEET_TEST_GAME_BINARY) + "' --save-dir '" +
                                (dir_ / "save").string() + "' " + args + " < '" + in.string() +
                                "' > '" + (stdout_.empty() ? out.string() : stdout_) + "' 2> '" +
                                err.string() + "'";
    const int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

  Result runScript(const std::string& args, const std::string& script) {
    return run(args + " --script '" + file("script.txt", script).string() + "'");
  }

  fs::path dir_;
  // The asset folder comes from the build unless a test names one.
  std::string env_ = "env -u SWEET_RINGS_ASSETS";
  std::string audio_ = "dummy";  // SDL's audio driver
  std::string shell_;            // run before the game, in its shell
  std::string stdout_;           // where its standard output goes, if not to a file of the test
};

TEST_F(Cli, BadInputExitsWithTwoAndSaysWhy) {
  struct Case {
    const char* what;
    std::string args;
    const char* script;  // nullptr: none
    std::vector<std::string> fragments;
  };
  const Case cases[] = {
      {"unknown scene", "--scene level99", nullptr, {"unknown scene 'level99'"}},
      {"missing script",
       "--script '" + (dir_ / "missing.txt").string() + "'",
       nullptr,
       {"cannot read the script", "missing.txt"}},
      {"a line that does not parse",
       "",
       "# notes\n1 dump\n2 jump 3\n",
       {"script line 3", "unknown command 'jump'"}},
      {"coordinates that are not numbers",
       "",
       "1 tap 360 300\n\n5 tap left 300\n",
       {"script line 3", "coordinates must be numbers"}},
      {"a frame that goes back", "", "5 dump\n3 tap 1 2\n", {"script line 2", "frame 3"}},
      {"a record of another game",
       "",
       "# sweet-rings 0.0 rules 0123456789abcdef --seed 1 --scene level11\n1 dump\n",
       {"script line 1", "a record of sweet-rings 0.0 rules 0123456789abcdef, not of this game"}},
      {"a record that names no version",
       "",
       "# sweet-rings --seed 1 --scene level11\n1 dump\n",
       {"script line 1", "names no version"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = c.script ? runScript(c.args, c.script) : run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with("sweet-rings: ")) << r.err;
    for (const std::string& fragment : c.fragments)
      EXPECT_NE(r.err.find(fragment), std::string::npos) << r.err;
  }
}

TEST_F(Cli, ABadFirstScriptLineIsRefused) {
  const Result r = runScript("", "1 tap left 300\n2 dump\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("script line 1"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty()) << "the run went on past its bad first line";
}

TEST_F(Cli, AFolderGivenAsTheScriptIsRefused) {
  const Result r = run("--script '" + dir_.string() + "'");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("cannot read the script"), std::string::npos) << r.err;
}

TEST_F(Cli, GoodRunsExitWithZeroAndNoComplaint) {
  for (const char* args : {"", "--scene level35 --frames 30", "--seed 4 --frames 0"}) {
    SCOPED_TRACE(args);
    const Result r = run(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
  }
  const Result scripted = runScript("--seed 4", kPlayScript);
  EXPECT_EQ(scripted.code, 0);
  EXPECT_EQ(scripted.err, "");
}

TEST_F(Cli, ASeededRunRepeatsByteForByteAndAnotherSeedDoesNot) {
  for (const char* scene : {"level11", "level35"}) {
    SCOPED_TRACE(scene);
    const std::string args = std::string("--scene ") + scene + " --seed ";
    const Result first = runScript(args + "1234", kPlayScript);
    const Result again = runScript(args + "1234", kPlayScript);
    const Result other = runScript(args + "98765", kPlayScript);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(lines(first.out).size(), 5u);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
  }
}

TEST_F(Cli, DumpsFromAScriptOnStdinAreOneJsonObjectALine) {
  const Result r = run("--scene level11 --seed 9 --script -",
                       "1 dump\n1 dump\n30 tap 360 300\n30 dump\n45 dump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::set<std::string> keys = {"frame",    "scene",  "camera",  "globals",
                                      "entities", "sounds", "playing", "message"};
  std::vector<int> frames;
  for (const std::string& line : lines(r.out)) {
    SCOPED_TRACE(line.substr(0, 80));
    const nlohmann::json dump = nlohmann::json::parse(line);
    ASSERT_TRUE(dump.is_object());
    std::set<std::string> seen;
    for (const auto& item : dump.items()) seen.insert(item.key());
    EXPECT_EQ(seen, keys);
    frames.push_back(dump.at("frame").get<int>());
    EXPECT_EQ(dump.at("scene"), "level11");
    EXPECT_TRUE(dump.at("camera").at("x").is_number());
    EXPECT_TRUE(dump.at("camera").at("y").is_number());
    EXPECT_TRUE(dump.at("globals").is_object());
    ASSERT_TRUE(dump.at("entities").is_array());
    ASSERT_FALSE(dump.at("entities").empty());
    EXPECT_TRUE(dump.at("entities")[0].at("kind").is_string());
    EXPECT_TRUE(dump.at("sounds").is_array());
    EXPECT_TRUE(dump.at("playing").is_array());
    EXPECT_TRUE(dump.at("message").is_null());
  }
  // A dump answers at once, so a driver may wait for it before writing on;
  // a second line for the same frame is taken in the next frame.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 30, 45}));
}

}  // namespace

namespace {

TEST_F(Cli, VersionPrintsTheVersionAndExitsWithZero) {
  const Result r = run("--version");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("sweet-rings 0.")) << r.out;
  EXPECT_EQ(lines(r.out).size(), 1u);
}

// Values that make no sense are refused in one short line, not run as some
// other value (a seed of -1 was the largest seed, an empty one a random one).
TEST_F(Cli, ValuesThatMakeNoSenseAreRefusedWithTwoAndOneShortLine) {
  struct Case {
    std::string args;
    std::string says;
  };
  const std::string pastTheBound = std::to_string(rt::kMaxFrames + 1);
  const Case cases[] = {
      {"--seed -1", "--seed wants a whole number from 0 to 18446744073709551615, not '-1'"},
      {"--seed ''", "--seed wants a whole number"},
      {"--seed 18446744073709551616", "not '18446744073709551616'"},
      {"--seed +5", "not '+5'"},
      {"--seed 12abc", "not '12abc'"},
      {"--frames -1", "--frames wants a whole number from 0 to " + std::to_string(rt::kMaxFrames)},
      {"--frames 9223372036854775807", "not '9223372036854775807'"},
      {"--frames " + pastTheBound, "not '" + pastTheBound + "'"},
      {"--frames 1e3", "not '1e3'"},
      {"--script ''", "--script wants a file, or - for stdin"},
      {"--assets ''", "--assets wants a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with("sweet-rings: ")) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_LT(r.err.size(), 120u) << "a sentence, not a range of 309 digits";
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(Cli, TheEdgesOfTheRangesStillRun) {
  for (const char* args : {"--seed 0", "--seed 18446744073709551615", "--frames 0"}) {
    SCOPED_TRACE(args);
    const Result r = run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
  }
}

// Links to every file of the build's asset folder, so a test can take some away.
fs::path linkedAssets(const fs::path& to) {
  const fs::path from = SWEET_TEST_ASSET_DIR;
  for (const auto& e : fs::recursive_directory_iterator(from)) {
    const fs::path rel = fs::relative(e.path(), from);
    if (e.is_directory())
      fs::create_directories(to / rel);
    else
      fs::create_symlink(e.path(), to / rel);
  }
  return to;
}

TEST_F(Cli, WithoutItsFilesTheGameStopsBeforeAnyWindowAndNamesTheFolder) {
  const fs::path assets = linkedAssets(dir_ / "assets");
  fs::remove(assets / "images" / "circle1.png");
  fs::remove(assets / "sounds" / "snd_hand.wav");
  fs::remove(assets / "fonts" / "Quicksand-Bold.ttf");
  const std::string empty = (dir_ / "nothing").string();
  fs::create_directories(empty);

  struct Case {
    const char* what;
    std::string env;
    std::string args;
    std::string folder;
  };
  const Case cases[] = {
      {"given with --assets", env_, "--assets '" + assets.string() + "'", assets.string()},
      {"given in the environment", "SWEET_RINGS_ASSETS='" + assets.string() + "'", "",
       assets.string()},
      // A window would have opened here; headless or not, the check comes first.
      {"an empty folder, in a window", env_, "--frames 1 --assets '" + empty + "'", empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env_ = c.env;
    const bool window = c.args.find("--frames") != std::string::npos;
    const Result r = window ? runWindow(c.args) : run(c.args + " --scene level11 --frames 5");
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_TRUE(
        r.err.starts_with("sweet-rings: the game's files are missing from " + c.folder + ": "))
        << r.err;
    if (!window) {
      EXPECT_NE(r.err.find("images/circle1.png, sounds/snd_hand.wav and fonts/Quicksand-Bold.ttf"),
                std::string::npos)
          << r.err;
    }
    EXPECT_EQ(r.out, "");
  }
}

// A file that is there but cannot be read (no read permission: a player
// who is not root) needs another fix than a missing one, and is named so.
TEST_F(Cli, AFileThatCannotBeReadIsNotCalledMissing) {
  const fs::path assets = linkedAssets(dir_ / "assets");
  const fs::path locked = assets / "images" / "circle1.png";
  fs::remove(locked);
  fs::copy_file(fs::path(SWEET_TEST_ASSET_DIR) / "images" / "circle1.png", locked);
  fs::permissions(locked, fs::perms::none);
  if (::geteuid() == 0) {
    const std::string asNobody =
        "runuser -u nobody -- test -x '" + std::string(SWEET_TEST_GAME_BINARY) + "' 2>/dev/null";
    if (std::system(asNobody.c_str()) != 0)
      GTEST_SKIP() << "as root every file can be read, and the user nobody cannot run the game";
    env_ = "runuser -u nobody -- env -u SWEET_RINGS_ASSETS";
  }
  const Result r = run("--assets '" + assets.string() + "' --frames 1");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "sweet-rings: the game's files in " + assets.string() +
                       " cannot be read: images/circle1.png\n");
}

TEST_F(Cli, TheFolderGivenWithAssetsComesBeforeTheEnvironment) {
  env_ = "SWEET_RINGS_ASSETS='" + (dir_ / "nothing").string() + "'";
  const Result r = run("--assets '" + std::string(SWEET_TEST_ASSET_DIR) + "' --frames 3");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

// A picture that cannot be read once the game runs is said once, however
// often it is drawn, and the rest of the screen is drawn all the same.
TEST_F(Cli, AnUnreadablePictureIsReportedOnceAndTheRunGoesOn) {
  const fs::path assets = linkedAssets(dir_ / "assets");
  // A screenshot shows the canvas at its own size, from the canvas-size set.
  const fs::path broken = assets / "images-1x" / "circle1.png";
  fs::remove(broken);
  std::ofstream(broken) << "not a picture";
  const fs::path shot = dir_ / "shot.png";
  const Result r =
      run("--assets '" + assets.string() + "' --scene level11 --seed 3 --script -",
          "10 screenshot " + shot.string() + "\n20 screenshot " + shot.string() + "\n");
  EXPECT_EQ(r.code, 0);
  ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("cannot load image " + broken.string()), std::string::npos) << r.err;
  EXPECT_GT(fs::file_size(shot), 100000u) << "the level is drawn without its plates";
}

// What the player typed, however odd, is refused in the program's own form:
// one line, its name first, exit code 2, before any window or sound opens.
TEST_F(Cli, EveryRefusalIsOneLineInTheProgramsOwnForm) {
  const std::string huge(100000, 'y');
  struct Case {
    const char* what;
    std::string args;
    std::string says;
    bool window = false;
  };
  const Case cases[] = {
      {"an option twice", "--seed 1 --seed 2", "--seed is given more than once"},
      {"an ad mode in capitals", "--ads NONE", "--ads: NONE not in {none,simulated}"},
      {"an unknown option", "--bogus", "not expected: --bogus"},
      {"a value for a flag", "--headless=1", "--headless takes no value"},
      {"a value for the debug flag", "--debug=0", "--debug takes no value"},
      {"a short option run on", "-h1", "'-h1' is no option"},
      {"a long option with one dash", "-headless", "'-headless' is no option"},
      {"a huge unknown argument", huge, "not expected: yyyy"},
      {"a huge scene", "--scene " + huge, "(100000 characters)"},
      {"a newline in a scene", "--scene 'level\n11'", "unknown scene 'level\\n11'"},
      {"a newline in an ad mode", "--ads 'no\nne'", "no\\nne not in"},
      {"a newline in an unknown argument", "'--a\nb'", "not expected: --a\\nb"},
      {"an unknown scene in a window", "--scene level99 --frames 1", "unknown scene 'level99'",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string args = c.args;
    // A real newline in the argument: the shell keeps it inside the quotes.
    for (std::size_t at; (at = args.find("\\n")) != std::string::npos;) args.replace(at, 2, "\n");
    const Result r = c.window ? runWindow(args) : run(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with("sweet-rings: ")) << r.err.substr(0, 300);
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 400u) << "the argument was echoed whole";
    EXPECT_EQ(r.out, "");
  }
}

// Where there is no sound card the sound library writes a dozen lines of
// its own; the player reads the game's one line instead.
TEST_F(Cli, NoAudioDeviceIsOneLineOfTheGamesOwn) {
  audio_ = "alsa";
  const Result r = runWindow("--frames 1");
  EXPECT_EQ(r.code, 0);
  for (const std::string& line : lines(r.err))
    EXPECT_TRUE(line.starts_with("sweet-rings: ")) << line;
}

// What was wrong with the save is said when the game starts, once, and the
// run goes on with the better copy.
TEST_F(Cli, ADamagedSaveIsSaidOnceAtStart) {
  fs::create_directories(dir_ / "save");
  file("save/save.ini", std::string(64, '\0'));
  file("save/save.ini.bak", "[Level]\nLatest = 23\n");
  const Result r = run("--scene map_menu --frames 5");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "sweet-rings: " + (dir_ / "save" / "save.ini").string() +
                       " is damaged; level 23 from its backup save.ini.bak is used\n");
}

TEST_F(Cli, TheHelpShowsNumbersAsNumbers) {
  const Result r = run("--help");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("--seed N "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("--frames N "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("TEXT"), std::string::npos) << r.out;
}

// A record over its own script would empty the script before it is read.
TEST_F(Cli, TheScriptIsNeverRecordedOver) {
  const fs::path script = file("play.txt", kPlayScript);
  fs::create_symlink(script, dir_ / "link.txt");
  for (const fs::path& record : {script, dir_ / "link.txt"}) {
    SCOPED_TRACE(record.string());
    const Result r = run("--script '" + script.string() + "' --record '" + record.string() + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("is the script it would play"), std::string::npos) << r.err;
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_EQ(slurp(script), kPlayScript);
  }
}

// Dumps, a record or a screenshot that cannot be written are said, stop the
// run with exit code 1, and leave no part of a file behind.
TEST_F(Cli, AnOutputThatCannotBeWrittenIsSaidAndLeavesNoPart) {
  // The shell's limit on a file's size stands in for a full disk: a write
  // past it fails as on a full disk (with the signal it sends ignored).
  const std::string fullDisk = "trap '' XFSZ; ulimit -f 8; ";
  std::string taps;
  for (int frame = 1; frame <= 400; ++frame) taps += std::to_string(frame) + " tap 10 10\n";
  const fs::path shot = dir_ / "shot.png", record = dir_ / "record.txt";
  struct Case {
    const char* what;
    std::string stdoutTo, limits, args, input, says;
    fs::path leftOut = {};  // a file that must not be there afterwards
  };
  const Case cases[] = {
      {"dumps to a full device", "/dev/full", "", "--scene level11 --script -", "1 dump\n2 dump\n",
       "cannot write the dumps to standard output: No space left on device"},
      {"a record to a full device", "", "", "--scene level11 --script - --record /dev/full",
       "1 tap 360 300\n2 dump\n", "cannot write the record '/dev/full': No space left on device"},
      {"a screenshot to a full device", "", "", "--scene level11 --script -",
       "2 screenshot /dev/full\n", "cannot write /dev/full: No space left on device"},
      {"a screenshot on a full disk", "", fullDisk, "--scene level11 --script -",
       "2 screenshot " + shot.string() + "\n", "cannot write " + shot.string(), shot},
      {"a record on a full disk", "", fullDisk,
       "--scene level11 --script - --record '" + record.string() + "'", taps,
       "cannot write the record '" + record.string() + "'", record},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = runInto(c.stdoutTo, c.limits, c.args, c.input);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("sweet-rings: " + c.says), std::string::npos) << r.err;
    if (!c.leftOut.empty()) {
      EXPECT_FALSE(fs::exists(c.leftOut)) << "a part of it was left";
    }
  }
}

}  // namespace
