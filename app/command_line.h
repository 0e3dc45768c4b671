// The program's command line: its options (CLI11), the checks of their
// values, and the one form of every message about them: a single line
// "sweet-rings: ...", exit code 2. All of it is checked before any window,
// audio device or file is opened.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

constexpr int kBadInput = 2;

// Says `message` in the program's one form, "sweet-rings: ...", and gives
// `code` back as the exit code to end with.
int fail(const std::string& message, int code = kBadInput);

struct Options {
  bool headless = false;
  std::string scene = "splash_screen";
  std::optional<std::uint64_t> seed;  // none: one from the system's entropy
  std::int64_t frames = 0;
  std::optional<std::string> script;  // a file, or "-" for stdin
  std::string saveDir;
  std::string ads;  // none or simulated; unset: scripted when headless or scripted, else simulated
  bool debug = false;
  std::string record;
  std::optional<std::string> assets;
  std::vector<int> window;  // width and height in screen units; empty: what fits the desktop
};

// Parses and checks the command line. `isScene` says whether a scene of
// that name exists. Returns an exit code when the program is to stop now
// (0 after --help or --version, 2 after a message), or none to run.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options,
                                    const std::function<bool(const std::string&)>& isScene);

// A value given by the player, fit for a one-line message: quoted, control
// characters shown as escapes (a newline never splits the message), and a
// long one cut short.
std::string quotedValue(std::string_view value);

}  // namespace app
