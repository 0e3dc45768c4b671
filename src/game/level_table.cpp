#include "game/level_table.h"

namespace game {

int chainPosition(double code) {
  const auto levels = art::shape().levels;
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].code == code) return static_cast<int>(i) + 1;
  return 0;
}

int chainCode(int position) {
  return position >= 1 && position <= chainLength() ? art::shape().levels[position - 1].code : 0;
}

const LevelInfo* levelInfo(int world, int subLevel) {
  if (subLevel < 1 || subLevel > 9) return nullptr;
  for (const LevelInfo& l : art::shape().levels)
    if (l.code == world * 10 + subLevel) return &l;
  return nullptr;
}

}  // namespace game
