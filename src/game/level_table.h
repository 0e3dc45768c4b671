// The fifteen levels: label, score goal, meter factor and try limit.
#pragma once

#include <string>

#include "art/level_shape.h"

namespace game {

struct LevelInfo {
  int code;           // world x 10 + sub-level
  const char* label;  // "LEVEL n"
  double goal;
  double meterFactor;  // 150 / goal, cut to the decimals shown
};

// nullptr for a world and sub-level that is no level.
const LevelInfo* levelInfo(int world, int subLevel);

// The unlock chain: 11 .. 15, 21 .. 25, 31 .. 35 (art/level_shape.h).
inline constexpr int kChainLength = art::kLevelCount;
// Position 1..15 of a level code in the chain, 0 for no level code.
int chainPosition(double code);
// The level code at a chain position 1..15.
int chainCode(int position);

}  // namespace game
