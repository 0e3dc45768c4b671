#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>

#include "runtime/log.h"
#include "runtime/numbers.h"
#include "runtime/script.h"

namespace app {

namespace {

// A message is one line that fits a terminal's width or two: what the
// player typed is cut in the middle past this many characters (a path
// keeps its start and its file name), the library's messages at the end.
constexpr std::size_t kLongestValue = 120;
constexpr std::size_t kLongestMessage = 200;

// Control characters as escapes, so a message stays one line and says
// what was typed.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

// The command-line library's errors, in the program's own form: one line,
// the program's name first, the values cut and escaped, a pointer to help.
std::string failureMessage(const CLI::App*, const CLI::Error& e) {
  std::string what = e.what();
  const std::string twice = ": At Most 1 required but received ";
  const std::string valued = " was given a disallowed flag override";
  if (const std::size_t at = what.find(twice); at != std::string::npos)
    what = what.substr(0, at) + " is given more than once";
  else if (const std::size_t at = what.find(valued); at != std::string::npos)
    what = "--" + what.substr(0, at) + " takes no value";
  if (what.size() > kLongestMessage) what = what.substr(0, kLongestMessage) + "...";
  return "sweet-rings: " + escaped(what) + " (see --help)";
}

// A seed is any 64-bit value, past what rt::parseWhole reads: digits only,
// all of them used. A sign, a blank or a number too large is refused
// rather than wrapped or clamped into some other run.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || at != end) return std::nullopt;
  return value;
}

std::string range(const char* option, std::uint64_t max, const std::string& given) {
  return std::string(option) + " wants a whole number from 0 to " + std::to_string(max) + ", not " +
         quotedValue(given);
}

// A record written over the script would empty it before it is read.
bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// A word with one dash and more letters ("-headless", "-h1") would be read
// as -h and show the help: it is refused, unless it is an option's value.
std::optional<int> refuseSingleDashWords(int argc, char** argv, const CLI::App& cli) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word.starts_with("--") && word.find('=') == std::string_view::npos) {
      const CLI::Option* option = cli.get_option_no_throw(std::string(word));
      if (option && option->get_items_expected_min() > 0) ++i;  // its value follows
      continue;
    }
    if (word.size() > 2 && word[0] == '-' && word[1] != '-' &&
        !std::isdigit(static_cast<unsigned char>(word[1])))
      return fail(quotedValue(word) + " is no option: options start with two dashes (see --help)");
  }
  return std::nullopt;
}

}  // namespace

int fail(const std::string& message, int code) {
  rt::logError("sweet-rings: " + message);
  return code;
}

std::string quotedValue(std::string_view value) {
  if (value.size() <= kLongestValue) return "'" + escaped(value) + "'";
  constexpr std::size_t kEnd = kLongestValue / 3;
  return "'" + escaped(value.substr(0, kLongestValue - kEnd)) + "..." +
         escaped(value.substr(value.size() - kEnd)) + "' (" + std::to_string(value.size()) +
         " characters)";
}

std::optional<int> parseCommandLine(int argc, char** argv, Options& o,
                                    const std::function<bool(const std::string&)>& isScene) {
  std::optional<std::string> seed;
  std::string frames = "0";
  CLI::App cli{"Sweet Rings: send the slices to the circles, complete the rings."};
  cli.failure_message(failureMessage);
  // A flag takes no value: "--headless=1" or "-h1" is refused, not read as
  // some other setting.
  cli.set_help_flag("-h,--help", "Print this help message and exit")->disable_flag_override();
  cli.add_flag("--headless", o.headless,
               "Run with no window and no audio device, as fast as it can")
      ->disable_flag_override();
  cli.add_option("--scene", o.scene, "Start in this scene")->type_name("NAME");
  cli.set_version_flag("--version", "sweet-rings " SWEET_VERSION, "Print the version and exit");
  cli.add_option("--seed", seed, "Seed of the random source, for a repeatable run (0 and up)")
      ->type_name("N");
  cli.add_option(
         "--frames", frames,
         "Run this many frames at least (at most " + std::to_string(rt::kMaxFrames) + ", a day)")
      ->type_name("N");
  cli.add_option("--script", o.script,
                 "Input and requests, one line per event (FILE, or - for stdin)")
      ->type_name("FILE");
  cli.add_option("--save-dir", o.saveDir, "Where progress is kept")->type_name("DIR");
  cli.add_option("--ads", o.ads,
                 "Ad service: none (no network) or simulated; without it a headless or "
                 "scripted run follows the script's ad lines, a window shows simulated ads")
      ->check(CLI::IsMember({"none", "simulated"}))
      ->type_name("MODE");
  cli.add_flag("--debug", o.debug, "Write the ad controller's debug messages to stderr")
      ->disable_flag_override();
  cli.add_option("--record", o.record, "Record the played session as a script")->type_name("FILE");
  cli.add_option("--assets", o.assets, "Folder of the game's pictures, sounds and font")
      ->type_name("DIR");
  cli.add_option("--window", o.window,
                 "The window's width and height in screen units (default: 450x800, or as tall "
                 "as the desktop allows)")
      ->expected(2)
      ->delimiter('x')
      ->check(CLI::Range(1, 16384))
      ->type_name("WxH");
  if (const std::optional<int> code = refuseSingleDashWords(argc, argv, cli)) return code;
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::ostringstream out, err;
    cli.exit(e, out, err);
    rt::logError(err.str());
    return kBadInput;
  }

  constexpr auto kLargestSeed = std::numeric_limits<std::uint64_t>::max();
  if (seed && !(o.seed = parseSeed(*seed))) return fail(range("--seed", kLargestSeed, *seed));
  const std::optional<std::int64_t> frameCount = rt::parseWhole(frames, rt::kMaxFrames);
  if (!frameCount) return fail(range("--frames", rt::kMaxFrames, frames));
  o.frames = *frameCount;
  if (o.script && o.script->empty()) return fail("--script wants a file, or - for stdin");
  if (o.assets && o.assets->empty()) return fail("--assets wants a folder");
  if (o.script && *o.script != "-" && !o.record.empty() && sameFile(*o.script, o.record))
    return fail("--record " + quotedValue(o.record) +
                " is the script it would play: record into another file");
  if (!isScene(o.scene)) return fail("unknown scene " + quotedValue(o.scene) + " (see --help)");
  return std::nullopt;
}

}  // namespace app
