/*
 * Turns script text into events and a frame's input back into script text. ScriptReader pulls
 * lines from its stream through parseScriptLine and holds one parsed event until nextFor is asked
 * for that frame or a later one. addInput then folds the event into the frame's input, and
 * writeInput goes the other way, merging events back into tap lines where it can. Frame numbers
 * may repeat but not go down, and the first error is kept, so nothing is read after it.
 */
#include "runtime/script.h"

#include <limits>
#include <sstream>
#include <string_view>
#include <vector>

#include "runtime/ad_service.h"
#include "runtime/numbers.h"

namespace rt {

namespace {

using C = ScriptLine::Command;

// The pointer commands: their names and what each puts in a frame's input.
struct PointerCommand {
  const char* name;
  C command;
  PointerAction action;
};

// Parsing looks a command up here by name and pointerCommandName by action, so what is written and
// what is read cannot drift apart.
constexpr PointerCommand kPointerCommands[] = {
    {"tap", C::kTap, PointerAction::kTap},
    {"press", C::kPress, PointerAction::kPress},
    {"move", C::kMove, PointerAction::kMove},
    {"release", C::kRelease, PointerAction::kRelease},
};

// A bad line may be megabytes long and hold any bytes: a message shows no
// more of it than fits on a line, and only printable characters.
std::string quoted(std::string_view word) {
  constexpr std::size_t kShown = 32;
  std::string out = "'";
  for (std::size_t i = 0; i < word.size() && i < kShown; ++i) {
    // Counted and replaced byte by byte: a two-byte UTF-8 letter shows as two question marks.
    const auto c = static_cast<unsigned char>(word[i]);
    out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  }
  if (word.size() > kShown) out += "...";
  return out + "'";
}

std::string at(int line, const std::string& what) {
  return "script line " + std::to_string(line) + ": " + what;
}

}  // namespace

// An action without a row in the table gives an empty string, not a null pointer.
const char* pointerCommandName(PointerAction action) {
  for (const PointerCommand& p : kPointerCommands)
    if (p.action == action) return p.name;
  return "";
}

std::optional<ScriptLine> parseScriptLine(const std::string& text, int lineNumber,
                                          std::string& error) {
  error.clear();
  std::istringstream words(text);
  std::vector<std::string> w;
  // Splitting at white space takes tabs and repeated spaces, and drops the carriage return of a
  // Windows line ending.
  for (std::string s; words >> s;) w.push_back(s);
  // A # opens a comment only as the first character of the first word: "5 back # note" is refused,
  // since back takes no arguments.
  if (w.empty() || w[0][0] == '#') return std::nullopt;
  ScriptLine line;
  line.lineNumber = lineNumber;
  const std::optional<std::int64_t> frame = parseWhole(w[0], kMaxFrames);
  // parseWhole sets the upper bound and refuses signs, but it accepts 0, so the lower bound is
  // tested here.
  if (!frame || *frame < 1) {
    error = at(lineNumber, "the frame " + quoted(w[0]) + " is not a whole number from 1 to " +
                               std::to_string(kMaxFrames) + " (a day at 60 frames a second)");
    return std::nullopt;
  }
  line.frame = *frame;
  if (w.size() < 2) {
    error = at(lineNumber, "a command is missing after the frame");
    return std::nullopt;
  }
  const std::string& cmd = w[1];
  // Counts the words after the frame and the command, hence n + 2: "5 tap 10 20" has four words
  // for two arguments. It fills in the error itself, so a caller only has to return.
  const auto args = [&](std::size_t n) {
    if (w.size() == n + 2) return true;
    error = at(lineNumber, quoted(cmd) + " takes " + std::to_string(n) + " argument(s)");
    return false;
  };
  for (const PointerCommand& p : kPointerCommands) {
    if (cmd != p.name) continue;
    if (!args(2)) return std::nullopt;
    line.command = p.command;
    const std::optional<double> x = parseReal(w[2]), y = parseReal(w[3]);
    if (!x || !y) {
      error = at(lineNumber, "coordinates must be numbers: " + quoted(w[2] + " " + w[3]));
      return std::nullopt;
    }
    line.x = *x;
    line.y = *y;
    return line;
  }
  if (cmd == "back" || cmd == "dump" || cmd == "background" || cmd == "foreground") {
    if (!args(0)) return std::nullopt;
    line.command = cmd == "back"         ? C::kBack
                   : cmd == "dump"       ? C::kDump
                   : cmd == "background" ? C::kBackground
                                         : C::kForeground;
    return line;
  }
  if (cmd == "screenshot") {
    if (!args(1)) return std::nullopt;
    line.command = C::kScreenshot;
    line.arg = w[2];
    return line;
  }
  if (cmd == "ad") {
    if (w.size() < 3) {
      error = at(lineNumber, "'ad' needs an event name");
      return std::nullopt;
    }
    const AdEventInfo* event = findAdEvent(w[2]);
    if (!event) {
      error = at(lineNumber, "unknown ad event " + quoted(w[2]));
      return std::nullopt;
    }
    line.command = C::kAd;
    line.arg = event->name;
    // The frame, "ad" and the event name make three words, and an error code a fourth. A
    // superfluous word is refused just like a missing code.
    if (w.size() != (event->takesCode ? 4u : 3u)) {
      error = at(lineNumber, "'ad " + line.arg + "' takes " +
                                 (event->takesCode ? "an error code" : "no argument"));
      return std::nullopt;
    }
    if (event->takesCode) {
      // The limit is the largest int, so the cast below cannot lose anything.
      const std::optional<std::int64_t> code = parseWhole(w[3], std::numeric_limits<int>::max());
      if (!code) {
        error = at(lineNumber, "the error code must be a whole number");
        return std::nullopt;
      }
      line.code = static_cast<int>(*code);
    }
    return line;
  }
  error = at(lineNumber, "unknown command " + quoted(cmd));
  return std::nullopt;
}

// Reads on until an event is pending, the script ends or a line is refused; blank and comment
// lines are passed over. False means an error only: reaching the end still returns true, with
// nothing pending.
bool ScriptReader::fill() {
  while (!pending_ && !eof_ && error_.empty()) {
    std::string text;
    if (!std::getline(in_, text)) {
      eof_ = true;
      break;
    }
    ++lineNumber_;
    // Runs before parsing, so it sees a comment line too. A first line it accepts is then parsed
    // like the others.
    if (lineNumber_ == 1 && checkFirstLine) {
      if (std::string refused = checkFirstLine(text); !refused.empty()) {
        error_ = at(1, refused);
        break;
      }
    }
    std::string error;
    auto line = parseScriptLine(text, lineNumber_, error);
    if (!error.empty()) {
      error_ = error;
      break;
    }
    if (!line) continue;
    // nextFor looks at the pending line alone, so an earlier frame after a later one would be
    // handed out too late. Frames 5, 5, 7 pass; 5, 7, 6 stops at the 6.
    if (line->frame < lastFrame_) {
      error_ = at(lineNumber_, "frame " + std::to_string(line->frame) + " comes after frame " +
                                   std::to_string(lastFrame_));
      break;
    }
    lastFrame_ = line->frame;
    pending_ = *line;
  }
  return error_.empty();
}

// Meant to be called again for the same frame until it returns false. False also stands for an
// error, and `error` is written only then, so the caller must start with it empty and look at it
// afterwards.
bool ScriptReader::nextFor(std::int64_t frame, ScriptLine& out, std::string& error) {
  // Tested before fill(), which could block on a driver that is itself waiting for its answer.
  // Script frames start at 1, so the initial 0 holds none of them back.
  if (answered_ == frame) return false;
  if (!fill()) {
    error = error_;
    return false;
  }
  // Not a test for equality: a line for frame 5 sent after that frame's dump was answered is still
  // handed out when frame 6 asks.
  if (!pending_ || pending_->frame > frame) return false;
  out = *pending_;
  pending_.reset();
  if (answerAtOnce_ && (out.command == C::kDump || out.command == C::kScreenshot))
    answered_ = frame;
  return true;
}

// May read ahead to find out, and so may wait on a live stream. After an error it stays false.
bool ScriptReader::ended() {
  fill();
  return !pending_ && eof_ && error_.empty();
}

bool addInput(const ScriptLine& line, FrameInput& input, bool& fingerDown) {
  switch (line.command) {
    case C::kTap:
      // A tap is a press and a release at one point.
      if (!fingerDown) input.pointer.push_back({PointerAction::kPress, line.x, line.y});
      input.pointer.push_back({PointerAction::kTap, line.x, line.y});
      input.pointer.push_back({PointerAction::kRelease, line.x, line.y});
      // The tap's release also ends an earlier press, so the next tap brings its own press again.
      fingerDown = false;
      return true;
    case C::kPress:
      input.pointer.push_back({PointerAction::kPress, line.x, line.y});
      fingerDown = true;
      return true;
    case C::kMove:
      input.pointer.push_back({PointerAction::kMove, line.x, line.y});
      return true;
    case C::kRelease:
      input.pointer.push_back({PointerAction::kRelease, line.x, line.y});
      fingerDown = false;
      return true;
    case C::kBack:
      input.back = true;
      return true;
    case C::kBackground:
      input.background = true;
      return true;
    case C::kForeground:
      input.foreground = true;
      return true;
    // Dumps, screenshots and ad events leave the input untouched; the caller has to carry them
    // out.
    default:
      return false;
  }
}

void writeInput(std::ostream& out, std::int64_t frame, const FrameInput& input) {
  const auto& p = input.pointer;
  // Exact comparison works here because addInput gives the events of one tap the very same
  // coordinates.
  const auto samePoint = [](const PointerEvent& a, const PointerEvent& b) {
    return a.x == b.x && a.y == b.y;
  };
  const auto write = [&](const char* name, const PointerEvent& e) {
    // formatReal's text reads back as the same double, so a replay gets the recorded point
    // exactly.
    out << frame << ' ' << name << ' ' << formatReal(e.x) << ' ' << formatReal(e.y) << '\n';
  };
  for (std::size_t i = 0; i < p.size(); ++i) {
    // A tap and its release at one point (with or without the press right
    // before them) read back as one tap line.
    if (p[i].action == PointerAction::kPress && i + 2 < p.size() &&
        p[i + 1].action == PointerAction::kTap && p[i + 2].action == PointerAction::kRelease &&
        samePoint(p[i], p[i + 1]) && samePoint(p[i], p[i + 2])) {
      write("tap", p[i]);
      // With the loop's own step this passes all three events: from i = 0 the next one looked at
      // is 3.
      i += 2;
      continue;
    }
    // A press at (10, 10), then a tap and release at (12, 10), become a press line and a tap line.
    // On reading back the finger is already down, so the tap adds no second press.
    if (p[i].action == PointerAction::kTap && i + 1 < p.size() &&
        p[i + 1].action == PointerAction::kRelease && samePoint(p[i], p[i + 1])) {
      write("tap", p[i]);
      i += 1;
      continue;
    }
    write(pointerCommandName(p[i].action), p[i]);
  }
  // These set flags when read back, so their place after the pointer lines does not matter.
  if (input.back) out << frame << " back\n";
  if (input.background) out << frame << " background\n";
  if (input.foreground) out << frame << " foreground\n";
}

}  // namespace rt
