#include "runtime/script.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <vector>

namespace rt {

namespace {

const char* kAdEvents[] = {
    "interstitial-loaded", "interstitial-closed", "rewarded-loaded", "rewarded-failed",
    "rewarded-opened",     "rewarded-started",    "reward",          "rewarded-closed",
    "banner-loaded"};

bool parseNumber(const std::string& word, double& out) {
  std::size_t used = 0;
  try {
    out = std::stod(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size() && std::isfinite(out);
}

bool parseWhole(const std::string& word, std::int64_t& out) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
  if (word.size() > 15) return false;
  out = std::stoll(word);
  return true;
}

std::string at(int line, const std::string& what) {
  return "script line " + std::to_string(line) + ": " + what;
}

}  // namespace

std::optional<ScriptLine> parseScriptLine(const std::string& text, int lineNumber,
                                          std::string& error) {
  error.clear();
  std::istringstream words(text);
  std::vector<std::string> w;
  for (std::string s; words >> s;) w.push_back(s);
  if (w.empty() || w[0][0] == '#') return std::nullopt;
  ScriptLine line;
  line.lineNumber = lineNumber;
  if (!parseWhole(w[0], line.frame) || line.frame < 1) {
    error = at(lineNumber, "the frame '" + w[0] + "' is not a whole number from 1");
    return std::nullopt;
  }
  if (w.size() < 2) {
    error = at(lineNumber, "a command is missing after the frame");
    return std::nullopt;
  }
  const std::string& cmd = w[1];
  const auto args = [&](std::size_t n) {
    if (w.size() == n + 2) return true;
    error = at(lineNumber, "'" + cmd + "' takes " + std::to_string(n) + " argument(s)");
    return false;
  };
  using C = ScriptLine::Command;
  const struct {
    const char* name;
    C command;
  } kPointer[] = {{"tap", C::Tap}, {"press", C::Press}, {"move", C::Move}, {"release", C::Release}};
  for (const auto& p : kPointer) {
    if (cmd != p.name) continue;
    if (!args(2)) return std::nullopt;
    line.command = p.command;
    if (!parseNumber(w[2], line.x) || !parseNumber(w[3], line.y)) {
      error = at(lineNumber, "coordinates must be numbers: '" + w[2] + " " + w[3] + "'");
      return std::nullopt;
    }
    return line;
  }
  if (cmd == "back" || cmd == "dump" || cmd == "background") {
    if (!args(0)) return std::nullopt;
    line.command = cmd == "back" ? C::Back : cmd == "dump" ? C::Dump : C::Background;
    return line;
  }
  if (cmd == "screenshot") {
    if (!args(1)) return std::nullopt;
    line.command = C::Screenshot;
    line.arg = w[2];
    return line;
  }
  if (cmd == "ad") {
    if (w.size() < 3) {
      error = at(lineNumber, "'ad' needs an event name");
      return std::nullopt;
    }
    line.command = C::Ad;
    line.arg = w[2];
    bool known = false;
    for (const char* e : kAdEvents) known = known || line.arg == e;
    if (!known) {
      error = at(lineNumber, "unknown ad event '" + line.arg + "'");
      return std::nullopt;
    }
    const bool needsCode = line.arg == "rewarded-failed";
    if (w.size() != (needsCode ? 4u : 3u)) {
      error = at(lineNumber, needsCode ? "'ad rewarded-failed' takes an error code"
                                       : "'ad " + line.arg + "' takes no argument");
      return std::nullopt;
    }
    std::int64_t code = 0;
    if (needsCode) {
      if (!parseWhole(w[3], code)) {
        error = at(lineNumber, "the error code must be a whole number");
        return std::nullopt;
      }
      line.code = static_cast<int>(code);
    }
    return line;
  }
  error = at(lineNumber, "unknown command '" + cmd + "'");
  return std::nullopt;
}

bool ScriptReader::fill() {
  while (!pending_ && !eof_ && error_.empty()) {
    std::string text;
    if (!std::getline(in_, text)) {
      eof_ = true;
      break;
    }
    ++lineNumber_;
    std::string error;
    auto line = parseScriptLine(text, lineNumber_, error);
    if (!error.empty()) {
      error_ = error;
      break;
    }
    if (!line) continue;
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

bool ScriptReader::nextFor(std::int64_t frame, ScriptLine& out, std::string& error) {
  if (answered_ == frame) return false;
  if (!fill()) {
    error = error_;
    return false;
  }
  if (!pending_ || pending_->frame > frame) return false;
  out = *pending_;
  pending_.reset();
  using C = ScriptLine::Command;
  if (answerAtOnce_ && (out.command == C::Dump || out.command == C::Screenshot)) answered_ = frame;
  return true;
}

bool ScriptReader::ended() {
  fill();
  return !pending_ && eof_ && error_.empty();
}

bool addInput(const ScriptLine& line, FrameInput& input, bool& fingerDown) {
  using C = ScriptLine::Command;
  switch (line.command) {
    case C::Tap:
      // A tap is a press and a release at one point.
      if (!fingerDown) input.pointer.push_back({PointerAction::Press, line.x, line.y});
      input.pointer.push_back({PointerAction::Tap, line.x, line.y});
      input.pointer.push_back({PointerAction::Release, line.x, line.y});
      fingerDown = false;
      return true;
    case C::Press:
      input.pointer.push_back({PointerAction::Press, line.x, line.y});
      fingerDown = true;
      return true;
    case C::Move:
      input.pointer.push_back({PointerAction::Move, line.x, line.y});
      return true;
    case C::Release:
      input.pointer.push_back({PointerAction::Release, line.x, line.y});
      fingerDown = false;
      return true;
    case C::Back:
      input.back = true;
      return true;
    case C::Background:
      input.background = true;
      return true;
    default:
      return false;
  }
}

void writeInput(std::ostream& out, std::int64_t frame, const FrameInput& input) {
  const auto& p = input.pointer;
  out << std::setprecision(std::numeric_limits<double>::max_digits10);
  const auto samePoint = [](const PointerEvent& a, const PointerEvent& b) {
    return a.x == b.x && a.y == b.y;
  };
  for (std::size_t i = 0; i < p.size(); ++i) {
    // A tap and its release at one point (with or without the press right
    // before them) read back as one tap line.
    if (p[i].action == PointerAction::Press && i + 2 < p.size() &&
        p[i + 1].action == PointerAction::Tap && p[i + 2].action == PointerAction::Release &&
        samePoint(p[i], p[i + 1]) && samePoint(p[i], p[i + 2])) {
      out << frame << " tap " << p[i].x << ' ' << p[i].y << '\n';
      i += 2;
      continue;
    }
    if (p[i].action == PointerAction::Tap && i + 1 < p.size() &&
        p[i + 1].action == PointerAction::Release && samePoint(p[i], p[i + 1])) {
      out << frame << " tap " << p[i].x << ' ' << p[i].y << '\n';
      i += 1;
      continue;
    }
    static const char* kNames[] = {"press", "move", "release", "tap"};
    out << frame << ' ' << kNames[static_cast<int>(p[i].action)] << ' ' << p[i].x << ' ' << p[i].y
        << '\n';
  }
  if (input.back) out << frame << " back\n";
  if (input.background) out << frame << " background\n";
}

}  // namespace rt
