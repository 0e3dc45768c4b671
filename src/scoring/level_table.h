// The fifteen levels: label, score goal, meter factor and try limit.
#pragma once

#include <string>

namespace game {

struct LevelInfo {
  int code;           // world x 10 + sub-level
  const char* label;  // "LEVEL n"
  double goal;
  double meterFactor;  // 150 / goal, cut to the decimals shown
};

// nullptr for a world and sub-level that is no level.
const LevelInfo* levelInfo(int world, int subLevel);

}  // namespace game
