/*
 * Holds the label, goal and meter factor of each level and answers lookups by level code, chain
 * position, or world and sub-level. Each factor is 150 divided by the goal, cut to at most three
 * decimals: 24 gives 6.25, 54 gives 2.777. A chain position is a row's index plus one, so row
 * order matters and is checked at compile time.
 */
#include "game/level_table.h"

#include <iterator>

namespace game {

namespace {

// Every goal is a whole number of completions (6 points each).
constexpr LevelInfo kLevels[] = {
    {11, "LEVEL 1", 24, 6.25},   {12, "LEVEL 2", 36, 4.16},    {13, "LEVEL 3", 54, 2.777},
    {14, "LEVEL 4", 84, 1.785},  {15, "LEVEL 5", 120, 1.25},   {21, "LEVEL 6", 30, 5},
    {22, "LEVEL 7", 48, 3.125},  {23, "LEVEL 8", 72, 2.083},   {24, "LEVEL 9", 108, 1.388},
    {25, "LEVEL 10", 150, 1},    {31, "LEVEL 11", 42, 3.571},  {32, "LEVEL 12", 54, 2.777},
    {33, "LEVEL 13", 78, 1.923}, {34, "LEVEL 14", 108, 1.388}, {35, "LEVEL 15", 150, 1},
};

}  // namespace

constexpr bool rowsFollowTheShape() {
  if (std::size(kLevels) != kChainLength) return false;
  for (int i = 0; i < kChainLength; ++i)
    if (kLevels[i].code != art::kLevelShapes[i].code) return false;
  return true;
}
static_assert(rowsFollowTheShape(), "a row for each level of the shape, in its order");

// The match is exact: 21 gives 6, while 16 gives 0.
int chainPosition(double code) {
  for (int i = 0; i < kChainLength; ++i)
    if (kLevels[i].code == code) return i + 1;
  return 0;
}

int chainCode(int position) {
  return position >= 1 && position <= kChainLength ? art::kLevelShapes[position - 1].code : 0;
}

// The sub-level range keeps a wrong pair off another level's code: world 1 with sub-level 11 also
// adds up to 21.
const LevelInfo* levelInfo(int world, int subLevel) {
  for (const LevelInfo& l : kLevels)
    if (l.code == world * 10 + subLevel && subLevel >= 1 && subLevel <= 9) return &l;
  return nullptr;
}

}  // namespace game
