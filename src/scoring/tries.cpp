#include "scoring/tries.h"

#include "game/game.h"

namespace game {

int tryLimit(int world) {
  switch (world) {
    case 1:
      return 20;
    case 2:
      return 19;
    case 3:
      return 18;
    default:
      return 0;
  }
}

void tryNumberController(Game& game) {
  if (const int limit = tryLimit(game.g.level)) game.g.tryNumber = limit;
}

}  // namespace game
