// The levels of the shape played by (art/level_shape.h): label, score goal
// and meter factor, and their places in the unlock chain. A level's try
// limit is its world's (art::WorldShape::tries).
#pragma once

#include "art/level_shape.h"

namespace game {

using LevelInfo = art::LevelShape;

// nullptr for a world and sub-level that is no level.
const LevelInfo* levelInfo(int world, int subLevel);

// Levels in the unlock chain: 11 .. 15, 21 .. 25, 31 .. 35 in the shipped game.
inline int chainLength() { return art::levelCount(); }
// Position 1..chainLength() of a level code in the chain, 0 for no level code.
int chainPosition(double code);
// The level code at a chain position 1..chainLength().
int chainCode(int position);

}  // namespace game
