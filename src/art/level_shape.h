// The shape of the game: its worlds, their levels in the order they unlock,
// each level's label and goal, where its button stands on the map, and what
// each world brings. The rules, the scenes, the map, the sound rows, the
// catalogue and the art generator all read it, and size what they keep by
// level from it. The shipped game plays by kShippedShape; a test may play
// by a shape of its own (playBy) before it builds a game.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>

namespace art {

struct WorldShape {
  int world;         // 1, 2, ...: the first digit of its level codes
  int levels;        // sub-levels 1 .. levels
  int tries;         // the try limit of its levels
  bool pieceGroups;  // pairs and triples of parts come, besides single parts
  bool hand;         // the hand may come and steal a part
  int wears;         // the world whose art it wears: its own, or one it borrows
};

// A level of the unlock chain.
struct LevelShape {
  int code;           // world x 10 + sub-level
  const char* label;  // "LEVEL n"
  double goal;
  double meterFactor;  // 150 / goal, cut to the decimals shown
  double mapX, mapY;   // its button's spot, in scene pixels with the map at rest
};

struct Shape {
  std::span<const WorldShape> worlds;
  std::span<const LevelShape> levels;  // the chain, position 1 first
};

inline constexpr WorldShape kShippedWorlds[] = {
    {1, 5, 20, false, false, 1},
    {2, 5, 19, false, false, 2},
    {3, 5, 18, true, true, 3},
};

// Every goal is a whole number of completions (6 points each).
inline constexpr LevelShape kShippedLevels[] = {
    {11, "LEVEL 1", 24, 6.25, 361, 1116},   {12, "LEVEL 2", 36, 4.16, 203, 1051},
    {13, "LEVEL 3", 54, 2.777, 142, 911},   {14, "LEVEL 4", 84, 1.785, 209, 762},
    {15, "LEVEL 5", 120, 1.25, 361, 703},   {21, "LEVEL 6", 30, 5, 360, 495},
    {22, "LEVEL 7", 48, 3.125, 510, 435},   {23, "LEVEL 8", 72, 2.083, 578, 288},
    {24, "LEVEL 9", 108, 1.388, 517, 148},  {25, "LEVEL 10", 150, 1, 360, 82},
    {31, "LEVEL 11", 42, 3.571, 361, -143}, {32, "LEVEL 12", 54, 2.777, 205, -209},
    {33, "LEVEL 13", 78, 1.923, 143, -348}, {34, "LEVEL 14", 108, 1.388, 211, -497},
    {35, "LEVEL 15", 150, 1, 362, -556},
};

inline constexpr Shape kShippedShape{kShippedWorlds, kShippedLevels};
// The levels the art is drawn for: the map's button pictures, one a level.
inline constexpr int kShippedLevelCount = static_cast<int>(std::size(kShippedLevels));

// The chain holds every level of every world, world by world in order, and
// a world borrows art only from a world the art is drawn for, with as many
// levels and, for pairs and triples, a world that has them.
constexpr bool wellFormed(const Shape& shape) {
  std::size_t position = 0;
  for (const WorldShape& w : shape.worlds) {
    // Pairs and triples are drawn only for a world that has them.
    bool artKnown = false;
    for (const WorldShape& drawn : kShippedWorlds)
      artKnown = artKnown || (drawn.world == w.wears && drawn.levels >= w.levels &&
                              (drawn.pieceGroups || !w.pieceGroups));
    if (!artKnown || w.levels < 1 || w.levels > 9) return false;
    for (int sub = 1; sub <= w.levels; ++sub, ++position)
      if (position >= shape.levels.size() || shape.levels[position].code != w.world * 10 + sub)
        return false;
  }
  return position == shape.levels.size();
}
static_assert(wellFormed(kShippedShape));

// The shape the game plays by.
const Shape& shape();
// Plays by another shape from now on (a test's); it must be well formed and
// outlive every game built while it is in place.
void playBy(const Shape& other);

// The world's shape in the shape played by, or nullptr for no world.
const WorldShape* worldShape(int world);
// Levels in the chain: what is kept by chain position 1 .. levelCount() is
// sized levelCount() + 1.
int levelCount();
// The world whose art a world wears (its own in the shipped game), 0 for no
// world.
int wornWorld(int world);
// The chain position whose map button picture a chain position wears.
int wornButton(int position);

}  // namespace art
