// The rules checked against each other after every frame of a run:
//
// - no circle holds two placed parts of one kind;
// - a circle counts exactly the parts lying on it (0 to 6), except while
//   its completion marker is up, when it counts none and still shows six;
//   and never below zero;
// - the score never falls within a visit of a level, in half points;
// - with no game over pending the used tries stay within the limit, and
//   never fall below minus the tries bought;
// - every moving part and donut in play belongs to the current piece, one
//   of each kind: at most one piece waits or flies;
// - at most one hand is on the board;
// - a frozen circle receives no part while it stays frozen;
// - an end menu, once shown, stays in play until the scene ends;
// - every dump parses back to what it wrote.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "view.h"

namespace bots {

// The rules by name, as breaks are counted.
namespace rule {
inline constexpr const char* kOneOfAKind = "one part of a kind per circle";
inline constexpr const char* kCount = "a circle counts the parts on it";
inline constexpr const char* kNegative = "a circle never counts below zero";
inline constexpr const char* kScore = "the score never falls, in half points";
inline constexpr const char* kTries = "tries within the limit";
inline constexpr const char* kOnePiece = "one piece at a time";
inline constexpr const char* kOneHand = "one hand at a time";
inline constexpr const char* kFrozen = "a frozen circle receives nothing";
inline constexpr const char* kEndMenu = "an end menu stays until the scene ends";
inline constexpr const char* kDump = "every dump reads back";
}  // namespace rule

class Checks {
 public:
  // Compares the frame just run with the one before.
  void frame(const Facts& now);
  // A dump line of the frame just run.
  void dump(std::int64_t frame, const std::string& line);

  std::int64_t breaks() const { return breaks_; }
  // Breaks by the rule they broke.
  const std::map<std::string, std::int64_t>& byRule() const { return byRule_; }
  // The first breaks, each with its frame.
  const std::vector<std::string>& first() const { return first_; }

  static constexpr std::size_t kKept = 20;

 private:
  void fail(std::int64_t frame, const char* rule, const std::string& what);
  void board(const Facts& now);
  void tries(const Facts& now);
  void pieces(const Facts& now);
  void sinceLast(const Facts& now, const Facts& last);

  std::optional<Facts> last_;
  std::int64_t breaks_ = 0;
  std::map<std::string, std::int64_t> byRule_;
  bool endMenuShown_ = false;  // in this visit of the level
  std::vector<std::string> first_;
};

}  // namespace bots
