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
    const fs::path in = file("stdin.txt", input), out = dir_ / "stdout.txt",
                   err = dir_ / "stderr.txt";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                std::string(SWEET_TEST_GAME_BINARY) + "' --headless --save-dir '" +
                                (dir_ / "save").string() + "' " + args + " < '" + in.string() +
                                "' > '" + out.string() + "' 2> '" + err.string() + "'";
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
