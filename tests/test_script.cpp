// The script format: one line per event, `FRAME COMMAND ARGS`, read lazily
// frame by frame, and written back from recorded input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/ad_service.h"
#include "runtime/input.h"
#include "runtime/script.h"

namespace {

using C = rt::ScriptLine::Command;

TEST(ScriptLine, GoodLinesParse) {
  struct Case {
    const char* text;
    std::int64_t frame;
    C command;
    double x, y;
    const char* arg;
    int code;
  };
  // Fields a command does not use must come out as 0 or empty. The rows also cover exponents, a
  // leading plus sign or decimal point, runs of blanks and tabs, and the highest frame allowed.
  const Case cases[] = {
      {"1 tap 100 200", 1, C::kTap, 100, 200, "", 0},
      {"7 press 0.5 -3", 7, C::kPress, 0.5, -3, "", 0},
      {"8 move 1e2 4.25", 8, C::kMove, 100, 4.25, "", 0},
      {"9 release 10 20", 9, C::kRelease, 10, 20, "", 0},
      {"3 back", 3, C::kBack, 0, 0, "", 0},
      {"3 background", 3, C::kBackground, 0, 0, "", 0},
      {"4 foreground", 4, C::kForeground, 0, 0, "", 0},
      {"12 dump", 12, C::kDump, 0, 0, "", 0},
      {"4 screenshot shots/board.png", 4, C::kScreenshot, 0, 0, "shots/board.png", 0},
      {"5 ad reward", 5, C::kAd, 0, 0, "reward", 0},
      {"5 ad interstitial-closed", 5, C::kAd, 0, 0, "interstitial-closed", 0},
      {"6 ad rewarded-failed 3", 6, C::kAd, 0, 0, "rewarded-failed", 3},
      {"  2 \t tap   1   2  ", 2, C::kTap, 1, 2, "", 0},
      {"5184000 dump", rt::kMaxFrames, C::kDump, 0, 0, "", 0},
      {"1 tap +5 .25", 1, C::kTap, 5, 0.25, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts with old text to show that a successful parse clears the error. Callers rely on this
    // to tell a skipped line from a bad one.
    std::string error = "stale";
    const auto line = rt::parseScriptLine(c.text, 17, error);
    ASSERT_TRUE(line.has_value()) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(line->frame, c.frame);
    EXPECT_EQ(line->command, c.command);
    EXPECT_EQ(line->x, c.x);
    EXPECT_EQ(line->y, c.y);
    EXPECT_EQ(line->arg, c.arg);
    EXPECT_EQ(line->code, c.code);
    // The parser does not count lines; it hands back the number it was given.
    EXPECT_EQ(line->lineNumber, 17);
  }
}

TEST(ScriptLine, BlankAndCommentLinesGiveNothingAndNoError) {
  for (const char* text : {"", "   ", "\t", "# a note", "   #indented note", "#1 tap 1 2"}) {
    SCOPED_TRACE(text);
    std::string error = "stale";
    // No line and no error together mean "skip this"; a bad line also gives no value, but fills
    // the error.
    EXPECT_FALSE(rt::parseScriptLine(text, 3, error).has_value());
    EXPECT_EQ(error, "");
  }
}

TEST(ScriptLine, BadLinesAreRefusedWithTheirLineNumberAndTheReason) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // Numbers must be read to their last character, so 100px and 2O0 (with a letter O) fail, as do
  // nan, inf, hexadecimal and 1e999, which overflows a double. 5184001 is one past the last frame,
  // and 2147483648 is one past a signed 32-bit integer, so neither may wrap into range. Commands
  // are case-sensitive.
  const Case cases[] = {
      {"1 tap left 200", "coordinates must be numbers"},
      {"1 tap 100 2O0", "coordinates must be numbers"},
      {"1 press 100px 200", "coordinates must be numbers"},
      {"1 move nan 200", "coordinates must be numbers"},
      {"1 release 100 inf", "coordinates must be numbers"},
      {"1 tap 0x10 200", "coordinates must be numbers"},
      {"1 tap 1,5 200", "coordinates must be numbers"},
      {"1 tap 1e999 200", "coordinates must be numbers"},
      {"0 dump", "whole number from 1"},
      {"-3 dump", "whole number from 1"},
      {"1.5 dump", "whole number from 1"},
      {"tap 100 200", "whole number from 1"},
      {"5184001 dump", "whole number from 1 to 5184000"},
      {"2147483648 tap 1 2", "whole number from 1 to 5184000"},
      {"99999999999999999999999 dump", "whole number from 1 to 5184000"},
      {"5", "command is missing"},
      {"5 jump", "unknown command 'jump'"},
      {"5 TAP 1 2", "unknown command 'TAP'"},
      {"5 tap 100", "'tap' takes 2 argument(s)"},
      {"5 release 1 2 3", "'release' takes 2 argument(s)"},
      {"5 dump now", "'dump' takes 0 argument(s)"},
      {"5 back 1", "'back' takes 0 argument(s)"},
      {"5 screenshot", "'screenshot' takes 1 argument(s)"},
      {"5 ad", "needs an event name"},
      {"5 ad popup", "unknown ad event 'popup'"},
      {"5 ad rewarded-failed", "takes an error code"},
      {"5 ad rewarded-failed three", "error code must be a whole number"},
      {"5 ad reward 3", "takes no argument"},
      {"5 ad rewarded-failed 99999999999", "error code must be a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(rt::parseScriptLine(c.text, 42, error).has_value());
    // The message must hold both the line number passed in and the reason; the words around them
    // are free to change.
    EXPECT_NE(error.find("line 42"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
}

TEST(ScriptLine, AMessageQuotesOnlyAShortPrintablePartOfTheLine) {
  std::string huge(10'000'000, 'x');
  // 7 and 256 share no factor, so over this length the stepped writes put every byte value into
  // the text, control characters and blanks included.
  for (std::size_t i = 0; i < huge.size(); i += 7) huge[i] = static_cast<char>(i % 256);
  huge[0] = '\x01';
  // The long text stands in turn where the frame, the command, a coordinate and the ad event
  // belong, since each of these has its own message.
  for (const std::string& text : {huge, "1 " + huge, "1 tap " + huge + " 3", "1 ad " + huge}) {
    std::string error;
    EXPECT_FALSE(rt::parseScriptLine(text, 8, error).has_value());
    EXPECT_NE(error.find("line 8"), std::string::npos) << error;
    EXPECT_LT(error.size(), 160u) << error;
    // Works whether char is signed or not: a byte from 0x80 up is either negative and fails the
    // first test, or large and fails the second.
    for (char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << error;
  }
}

TEST(ScriptLine, EveryAdEventReadsWithItsErrorCodeOrWithout) {
  // Runs over the event table itself, so an event added there is tested without a change here.
  // Name and type must lead to each other in both directions.
  for (const rt::AdEventInfo& e : rt::adEvents()) {
    SCOPED_TRACE(e.name);
    const std::string name = e.name;
    std::string error;
    const auto line = rt::parseScriptLine("4 ad " + name + (e.takesCode ? " 7" : ""), 1, error);
    ASSERT_TRUE(line.has_value()) << error;
    EXPECT_EQ(line->arg, name);
    EXPECT_EQ(line->code, e.takesCode ? 7 : 0);
    EXPECT_EQ(rt::adEventType(line->arg), e.type);
    EXPECT_EQ(rt::adEventName(e.type), name);
    // The same event with its code left out, or with one it does not take, must be refused.
    EXPECT_FALSE(rt::parseScriptLine("4 ad " + name + (e.takesCode ? "" : " 7"), 1, error));
  }
}

// --- reading a whole script ---------------------------------------------------

// Every line the reader gives for frames 1..last, as "FRAME:LINE".
std::vector<std::string> readAll(rt::ScriptReader& reader, std::int64_t last, std::string& error) {
  std::vector<std::string> out;
  for (std::int64_t frame = 1; frame <= last; ++frame) {
    rt::ScriptLine line;
    // nextFor gives false both when a frame has no more lines and when a line is bad; only the
    // error text tells them apart. Lines given before the error are kept.
    while (reader.nextFor(frame, line, error))
      out.push_back(std::to_string(frame) + ":" + std::to_string(line.lineNumber));
    if (!error.empty()) break;
  }
  return out;
}

TEST(ScriptReader, GivesEachFrameItsLinesSkippingBlanksAndNotes) {
  std::istringstream in("# a run of level 11\n\n1 tap 360 300\n1 dump\n   \n3 back\n3 dump\n");
  rt::ScriptReader reader(in);
  std::string error;
  EXPECT_EQ(readAll(reader, 5, error), (std::vector<std::string>{"1:3", "1:4", "3:6", "3:7"}));
  EXPECT_EQ(error, "");
  EXPECT_TRUE(reader.ended());
  EXPECT_EQ(reader.lastFrame(), 3);
}

TEST(ScriptReader, RefusesAFrameThatGoesBackWithItsLineNumber) {
  std::istringstream in("2 dump\n4 dump\n# note\n3 tap 1 2\n");
  rt::ScriptReader reader(in);
  std::string error;
  // The lines before the bad one are still given. The fourth line asks for frame 3 after frame 4,
  // and the reader only moves forward, so it has to be refused.
  EXPECT_EQ(readAll(reader, 5, error), (std::vector<std::string>{"2:1", "4:2"}));
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;
  EXPECT_NE(error.find("frame 3"), std::string::npos) << error;
}

TEST(ScriptReader, ReadsNoFurtherThanTheFirstLineOfALaterFrame) {
  const std::string first = "1 dump\n", second = "2 tap 5 5\n";
  std::istringstream in(first + second + "3 dump\n");
  rt::ScriptReader reader(in);
  std::string error;
  rt::ScriptLine line;
  ASSERT_TRUE(reader.nextFor(1, line, error));
  // To know that frame 1 is over the reader has to take in the line for frame 2. It holds that
  // line for later, which is why it has not ended.
  EXPECT_FALSE(reader.nextFor(1, line, error));
  EXPECT_EQ(error, "");
  EXPECT_FALSE(reader.ended());
  // A driver on stdin has not had to write the third line yet.
  EXPECT_EQ(static_cast<std::size_t>(in.tellg()), first.size() + second.size());
}

TEST(ScriptReader, AnErrorMetWhileAskingForTheEndIsNotLost) {
  std::istringstream in("1 tap left 300\n2 dump\n");
  rt::ScriptReader reader(in);
  // Asking for the end makes the reader look ahead, and here it meets the bad line. It must answer
  // false and keep the error for the next nextFor, or a caller that stops at the end would take
  // the script for finished.
  EXPECT_FALSE(reader.ended());
  std::string error;
  rt::ScriptLine line;
  EXPECT_FALSE(reader.nextFor(2, line, error));
  EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

// --- writing input back --------------------------------------------------------

std::string show(const rt::FrameInput& in) {
  std::ostringstream out;
  // 17 significant digits tell any two different doubles apart, so equal text means equal
  // coordinates.
  out.precision(17);
  for (const rt::PointerEvent& p : in.pointer)
    out << rt::pointerCommandName(p.action) << '(' << p.x << ',' << p.y << ") ";
  if (in.back) out << "back ";
  if (in.background) out << "background ";
  if (in.foreground) out << "foreground";
  return out.str();
}

// Writes the frames as a script, then reads it back into frames.
std::vector<rt::FrameInput> roundTrip(const std::vector<rt::FrameInput>& frames) {
  std::stringstream script;
  // Script frames count from 1 and the vector from 0.
  for (std::size_t f = 0; f < frames.size(); ++f)
    rt::writeInput(script, static_cast<std::int64_t>(f + 1), frames[f]);
  rt::ScriptReader reader(script);
  std::vector<rt::FrameInput> back(frames.size());
  // Carried from frame to frame, because what a tap becomes depends on whether the finger was
  // already down.
  bool finger = false;
  std::string error;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    rt::ScriptLine line;
    while (reader.nextFor(static_cast<std::int64_t>(f + 1), line, error))
      EXPECT_TRUE(rt::addInput(line, back[f], finger));
  }
  EXPECT_EQ(error, "") << script.str();
  // A line written for a frame past the last would stay unread, and this would catch it.
  EXPECT_TRUE(reader.ended());
  return back;
}

// Frames of input as the script itself makes them.
std::vector<rt::FrameInput> fromScript(const std::vector<std::string>& lines) {
  std::vector<rt::FrameInput> frames;
  bool finger = false;
  for (const std::string& text : lines) {
    std::string error;
    const auto line = rt::parseScriptLine(text, 1, error);
    EXPECT_TRUE(line.has_value()) << text << ": " << error;
    // EXPECT_TRUE does not leave the function, so the empty result has to be skipped before it is
    // used.
    if (!line) continue;
    // Grows the list up to the line's frame and does not shrink it. Frames without a line stay
    // empty: a press in frame 1 and a tap in frame 3 leave an empty frame 2.
    frames.resize(std::max(frames.size(), static_cast<std::size_t>(line->frame)));
    rt::addInput(*line, frames[line->frame - 1], finger);
  }
  return frames;
}

TEST(ScriptWriting, InputReadsBackTheSame) {
  // The cases mix long fractions and very small numbers, which must be written with full
  // precision, with fingers held over several frames, several events in one frame, and key and app
  // events beside pointer events.
  const std::vector<std::vector<std::string>> cases = {
      {"1 tap 360 300"},
      {"1 tap 0.1 1e-7", "1 back", "2 tap 590.3333333333333 500"},
      {"1 press 100 100", "2 move 100.25 140", "3 move 100.5 180", "4 release 101 190"},
      // A tap while the finger is already down is only its tap and release.
      {"1 press 20 1000", "3 tap 123.456 0.7", "4 tap 130 800"},
      {"1 press 1 2", "1 tap 3 4", "1 press 5 6", "1 release 7 8"},
      {"2 back", "5 press -4.5 1300.125", "5 back"},
      {"3 background", "3 foreground", "9 background", "12 foreground"},
  };
  for (const auto& lines : cases) {
    SCOPED_TRACE(lines.front());
    const std::vector<rt::FrameInput> frames = fromScript(lines);
    const std::vector<rt::FrameInput> back = roundTrip(frames);
    // The sizes are settled first, since the loop below indexes both lists.
    ASSERT_EQ(back.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f)
      EXPECT_EQ(show(back[f]), show(frames[f])) << "frame " << f + 1;
  }
}

TEST(ScriptWriting, ATapAsAWindowReportsItReadsBackTheSame) {
  // A window sends the tap where the finger left, then the release.
  rt::FrameInput live;
  // The press and the tap lie at different points, so a single tap line could not hold both. A
  // press line followed by a tap line can: with the finger already down the tap adds only itself
  // and the release.
  live.pointer = {{rt::PointerAction::kPress, 360, 300},
                  {rt::PointerAction::kTap, 362, 301},
                  {rt::PointerAction::kRelease, 362, 301}};
  const std::vector<rt::FrameInput> back = roundTrip({live});
  EXPECT_EQ(show(back[0]), show(live));
}

}  // namespace
