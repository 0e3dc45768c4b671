// A fast model of the rules, as a player who knows them works them out: the
// kinds on each circle, the tries, the score and the completions with their
// partial clears, the ice's freezes and thaws by score, the hand's chance,
// and the piece generator's odds with its repeat rule. It plays a move in
// well under a microsecond and draws from random numbers of its own, never
// from the game's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/piece_codes.h"
#include "scoring/ice.h"

namespace bots {

// Small, fast random numbers for the model (splitmix64).
class FastRng {
 public:
  explicit FastRng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in 0 .. n - 1.
  int below(int n) {
    return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint64_t state_;
};

// Every kind of part, as bits 1..6 of a mask.
inline constexpr unsigned kAllKinds = 0x7e;

// Pieces by their place in the game's table of piece codes (0..18).
struct PieceInfo {
  game::Piece code{};
  unsigned mask = 0;  // its kinds, bit k for kind k; 0 for the donut
  int size = 0;       // parts; 1 for the donut
  int category = 0;   // game::Category, or -1 for the donut
  int drawIndex = 0;
};
const PieceInfo& pieceInfo(int piece);
// The table place of a piece code, or -1.
int pieceOf(game::Piece code);

// Everything of a level that the moves change.
struct Position {
  std::array<std::uint8_t, 7> mask{};  // kinds on circle n
  int frozen = 0;                      // the frozen circle, 0 for none
  game::IceNow ice = game::IceNow::kArmed;
  int tries = 0;               // used since the last completion
  int halfPoints = 0;          // the score, in half points
  int piece = 0, preview = 0;  // table places
  int repeats = 0;             // the generator's repeat count
  int lastIndex = -1;          // draw index of its last attempt, -1 none
  // Rewarded videos watched for boosts, as the bots' finger asks for them,
  // and the skips and extra tries the level still grants.
  bool boosts = false;
  int skips = 0, extraTries = 0;
  int count(int n) const;
};

enum class Outcome { kPlaying, kWon, kLost };

class Model {
 public:
  Model(int world, int subLevel);
  int world() const { return world_; }
  int subLevel() const { return subLevel_; }
  int tryLimit() const { return tryLimit_; }
  int goalHalfPoints() const { return goalHalf_; }

  // A level's first piece and its preview.
  Position start(FastRng& rng) const;
  // Circle n takes the piece: not frozen, and none of its kinds lying there.
  bool fits(const Position& p, int n) const;
  bool fitsAnywhere(const Position& p) const;
  // A tap on circle n: the piece lands there or comes back, a try is spent.
  Outcome send(Position& p, int n, FastRng& rng) const;
  // With boosts, what the finger asks for before a move: a thaw while a
  // circle is frozen, an extra try at the last try, a skip when no circle
  // takes the piece.
  void useBoosts(Position& p, FastRng& rng) const;
  // The next preview, as the generator draws it.
  void drawPreview(Position& p, FastRng& rng) const;
  // The ice's state once the ice has broken at a score: armed again where
  // the rule that broke it re-arms, else thawed for good (as after a boost).
  game::IceNow iceAfterThaw(int halfPoints) const;

 private:
  void complete(Position& p, int n, FastRng& rng) const;
  void applyIce(Position& p, int halfPoints, int completed, FastRng& rng) const;
  void hand(Position& p, FastRng& rng) const;

  int world_, subLevel_, levelCode_;
  int tryLimit_ = 20, goalHalf_ = 0;
  int handRange_ = 0;  // the hand comes on one draw of 0..range; 0: never
  std::span<const game::IceRule> ice_;
};

}  // namespace bots
