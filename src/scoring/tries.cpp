#include "scoring/tries.h"

#include "art/level_shape.h"
#include "game/game.h"
#include "scoring/game_over.h"

namespace game {

int tryLimit(int world) {
  const art::WorldShape* shape = art::worldShape(world);
  return shape ? shape->tries : 0;
}

void tryNumberController(Game& game) {
  if (const int limit = tryLimit(worldOf(game.g.level))) game.g.tryNumber = limit;
}

void useTry(Game& game) {
  ++game.g.tries;
  if (GameEntity* over = game.first(game.kinds.gameOverController))
    gameOverController(game, static_cast<GameOverController&>(*over));
}

void giveBackTry(Game& game) { --game.g.tries; }

void restoreTries(Game& game) { game.g.tries = 0; }

}  // namespace game
