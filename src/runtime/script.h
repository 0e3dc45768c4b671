// Scripts of input and requests, one line per event: `FRAME COMMAND ARGS`.
// The same format records a played session, so a run replays exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "runtime/input.h"

namespace rt {

// The longest run a script or the command line may ask for: a day at 60
// frames a second, far beyond any session, while a mistyped frame number
// is refused instead of running for hours.
inline constexpr std::int64_t kMaxFrames = std::int64_t{24} * 60 * 60 * 60;

struct ScriptLine {
  enum class Command {
    kTap,
    kPress,
    kMove,
    kRelease,
    kBack,
    kBackground,
    kForeground,
    kDump,
    kScreenshot,
    kAd
  };
  std::int64_t frame = 0;
  Command command = Command::kDump;
  double x = 0, y = 0;
  std::string arg;  // screenshot file, or ad event name
  int code = 0;     // ad event error code
  int lineNumber = 0;
};

// Parses one line; nullopt with `error` set when it does not parse. Blank
// lines and lines starting with # give nullopt with an empty error. A
// message quotes no more than a short, printable part of the line.
std::optional<ScriptLine> parseScriptLine(const std::string& text, int lineNumber,
                                          std::string& error);

// Reads a script lazily, line by line, so a driver on stdin can answer dumps.
class ScriptReader {
 public:
  // `answerAtOnce` for a driver on stdin, which may wait for each answer.
  explicit ScriptReader(std::istream& in, bool answerAtOnce = false)
      : in_(in), answerAtOnce_(answerAtOnce) {}
  // The next line if it belongs to `frame`; false when the next line is for a
  // later frame or the script has ended. Errors end the run with `error` set.
  // Answering at once, a dump or screenshot ends the reading of its frame, so
  // a driver can wait for the answer before it writes on; a line it then
  // sends for that frame is taken in the next one.
  bool nextFor(std::int64_t frame, ScriptLine& out, std::string& error);
  // Asked of the first line before anything else: an answer that is not
  // empty stops the run, with it as the error.
  std::function<std::string(const std::string& line)> checkFirstLine;
  bool ended();
  // Frame of the last line read (0 before any).
  std::int64_t lastFrame() const { return lastFrame_; }

 private:
  bool fill();
  std::istream& in_;
  bool answerAtOnce_;
  std::optional<ScriptLine> pending_;
  std::string error_;          // kept: a bad line stops the run whoever read it
  std::int64_t answered_ = 0;  // a frame whose dump or screenshot was read
  bool eof_ = false;
  int lineNumber_ = 0;
  std::int64_t lastFrame_ = 0;
};

// The input events of a line, added to a frame's input; false if the line
// carries no input (dump, screenshot, ad). `fingerDown` follows presses and
// releases: a tap while the finger is already down (a press recorded
// earlier) is only its tap and release.
bool addInput(const ScriptLine& line, FrameInput& input, bool& fingerDown);

// The script command of a pointer action ("tap", "press", ...).
const char* pointerCommandName(PointerAction action);

// Writes a frame's input as script lines that addInput reads back the same.
void writeInput(std::ostream& out, std::int64_t frame, const FrameInput& input);

}  // namespace rt
