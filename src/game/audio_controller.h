// All sound effects go through one routine: an entity raises a sound flag of
// its own and runs it; the routine plays what belongs to that flag and
// lowers it. With the sound off nothing plays and flags stay raised.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/world.h"

namespace game {

class Game;

void audioController(Game& game);

// The routine and what it keeps between runs: its rows' kinds, interned
// once, and where each row's flag stands among its kind's sound flags.
// A sound the routine plays when an entity of a kind raises a flag.
struct SoundRow {
  // A grant sound raised together with its button's tap sound waits for the
  // next run.
  enum class Order { kAny, kTap, kAfterTap };
  std::string kind;
  const char* flag;
  int value;  // the flag's raised value
  const char* sound;
  int priority;
  Order order = Order::kAny;
};

class SoundRoutine {
 public:
  // Made once every kind of the game is interned: a row that names another
  // kind is a slip of the table, told once at the start.
  explicit SoundRoutine(rt::World& world);
  void run(Game& game);
  // Rows whose kind is in play but lists no such sound flag: a slip of the
  // table that would leave a sound unplayed.
  std::vector<std::string> rowsWithoutFlag(Game& game) const;
  // Rows that name no kind of the game: their sound would never play.
  const std::vector<std::string>& rowsOfNoKind() const { return rowsOfNoKind_; }

 private:
  static constexpr int kUnknown = -2;  // no entity of the row's kind met yet
  int* flagOf(Game& game, std::size_t row);
  std::vector<SoundRow> rows_;  // the shape played by's, in serving order
  std::vector<rt::KindId> kinds_;
  std::vector<int> places_;
  std::vector<std::string> rowsOfNoKind_;
};

}  // namespace game
