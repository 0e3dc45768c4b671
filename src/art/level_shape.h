// The shape of the game: its worlds, their levels in the order they unlock,
// where each level's button stands on the map, and what each world brings.
// The rules, the scenes, the map, the catalogue and the art generator all
// read it, and size what they keep by level from it.
#pragma once

#include <array>
#include <cstddef>

namespace art {

struct WorldShape {
  int world;         // 1, 2, ...: the first digit of its level codes
  int levels;        // sub-levels 1 .. levels
  int tries;         // the try limit of its levels
  bool pieceGroups;  // pairs and triples of parts come, besides single parts
  bool hand;         // the hand may come and steal a part
};

inline constexpr WorldShape kWorldShapes[] = {
    {1, 5, 20, false, false},
    {2, 5, 19, false, false},
    {3, 5, 18, true, true},
};
inline constexpr int kWorldCount = static_cast<int>(std::size(kWorldShapes));

// A level of the unlock chain: its code (world x 10 + sub-level) and its
// button's spot on the map, in scene pixels with the map at rest.
struct LevelShape {
  int code;
  double mapX, mapY;
};

inline constexpr LevelShape kLevelShapes[] = {
    {11, 361, 1116}, {12, 203, 1051}, {13, 142, 911},  {14, 209, 762},  {15, 361, 703},
    {21, 360, 495},  {22, 510, 435},  {23, 578, 288},  {24, 517, 148},  {25, 360, 82},
    {31, 361, -143}, {32, 205, -209}, {33, 143, -348}, {34, 211, -497}, {35, 362, -556},
};
// Levels in the chain; what is kept by chain position 1 .. kLevelCount is
// sized kLevelCount + 1.
inline constexpr int kLevelCount = static_cast<int>(std::size(kLevelShapes));

// The world's shape, or nullptr for no world.
constexpr const WorldShape* worldShape(int world) {
  for (const WorldShape& w : kWorldShapes)
    if (w.world == world) return &w;
  return nullptr;
}

// The chain holds every level of every world, world by world in order.
constexpr bool chainFollowsWorlds() {
  int position = 0;
  for (const WorldShape& w : kWorldShapes)
    for (int sub = 1; sub <= w.levels; ++sub, ++position)
      if (position >= kLevelCount || kLevelShapes[position].code != w.world * 10 + sub)
        return false;
  return position == kLevelCount;
}
static_assert(chainFollowsWorlds());

}  // namespace art
