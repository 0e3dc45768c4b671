// Seeded runs recorded once, played again: every dump must come out byte for
// byte as it was recorded. The runs are in tests/reference (their README says
// how they were made and when to write them again).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// std::getline drops the newline and gives no extra empty line after a final one, so the size is
// the number of dumps. Empty text gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A file that cannot be opened gives an empty string, which the test turns into a failure by
// asserting that the recording has lines.
std::string gunzip(const fs::path& path) {
  std::string out;
  gzFile in = gzopen(path.c_str(), "rb");
  if (!in) return out;
  char buffer[1 << 16];
  for (int n; (n = gzread(in, buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  gzclose(in);
  return out;
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two dumps first part: a JSON pointer and both values.
std::string firstDifference(const nlohmann::json& want, const nlohmann::json& got) {
  // The diff is a JSON patch that turns the recorded dump into the new one; only its first
  // operation is reported. It is empty when the texts differ but the values do not, as with 1 and
  // 1.0.
  const nlohmann::json patch = nlohmann::json::diff(want, got);
  if (patch.empty()) return "the same values, written differently";
  const nlohmann::json& op = patch.front();
  const std::string path = op.at("path");
  const nlohmann::json::json_pointer ptr(path);
  std::ostringstream out;
  // An added value has no place in the recorded dump and a removed one has none in the new dump,
  // so each side is looked up only after contains() has found the pointer.
  out << op.at("op").get<std::string>() << " at " << path << ": recorded "
      << (want.contains(ptr) ? want.at(ptr).dump() : "nothing") << ", now "
      << (got.contains(ptr) ? got.at(ptr).dump() : "nothing");
  return out.str();
}

std::vector<std::string> referenceRuns() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(SWEET_REFERENCE_DIR))
    if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
  // A directory is listed in no fixed order; sorting keeps the order of the tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

class ReferenceRun : public testing::TestWithParam<std::string> {};

TEST_P(ReferenceRun, DumpsAreAsRecorded) {
  const fs::path dir = SWEET_REFERENCE_DIR, script = dir / (GetParam() + ".script");
  const std::string first = lines(slurp(script)).at(0);
  // The script's first line carries the game's arguments. The prefix is 8 characters long, hence
  // substr(8) below.
  ASSERT_TRUE(first.starts_with("# args: ")) << first;
  // The run's name and the process id keep test processes running side by side out of each other's
  // folders.
  const fs::path work = fs::temp_directory_path() /
                        ("sweet-reference-" + GetParam() + "-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left, so the game starts with an
  // empty save folder.
  fs::remove_all(work);
  fs::create_directories(work / "save");
  // The arguments from the script stay unquoted so that the shell splits them into words, while
  // the paths are quoted to stay whole.
  const std::string command =
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(SWEET_TEST_GAME_BINARY) +
      "' --headless " + first.substr(8) + " --save-dir '" + (work / "save").string() +
      "' --script '" + script.string() + "' > '" + (work / "out").string() + "'";
  const int status = std::system(command.c_str());
  const std::string out = slurp(work / "out");
  // Removed before the assertion below, which leaves the test on failure and would otherwise leave
  // the folder behind. The output is already in memory.
  fs::remove_all(work);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  const std::vector<std::string> want = lines(gunzip(dir / (GetParam() + ".dumps.gz")));
  const std::vector<std::string> got = lines(out);
  // Without this, an unreadable recording and a silent game would agree on zero dumps and pass.
  ASSERT_FALSE(want.empty());
  for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
    // The text decides; JSON is parsed only to describe a difference.
    if (want[i] == got[i]) continue;
    const nlohmann::json a = nlohmann::json::parse(want[i]), b = nlohmann::json::parse(got[i]);
    FAIL() << "dump " << i + 1 << " (frame " << a.value("frame", -1)
           << ") differs: " << firstDifference(a, b);
  }
  // Reached only when the shared dumps match, so it catches a run that ends early or goes on too
  // long.
  EXPECT_EQ(got.size(), want.size()) << "dumps";
}

// The folder is scanned before the tests run, giving one test per script. The file's stem becomes
// the test name, so it must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Recorded, ReferenceRun, testing::ValuesIn(referenceRuns()),
                         [](const auto& info) { return info.param; });

}  // namespace
