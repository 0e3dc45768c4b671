/*
 * Looks up try limits by world; where the limit is 0, tryNumberController leaves the old tryNumber
 * standing.
 */
#include "scoring/tries.h"

#include "art/level_shape.h"
#include "game/game.h"

namespace game {

int tryLimit(int world) {
  const art::WorldShape* shape = art::worldShape(world);
  return shape ? shape->tries : 0;
}

void tryNumberController(Game& game) {
  if (const int limit = tryLimit(worldOf(game.g.level))) game.g.tryNumber = limit;
}

}  // namespace game
