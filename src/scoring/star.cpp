/*
 * Launches a star at a random angle within its half and adds to the score only on arrival, so two
 * landed stars make one point.
 */
#include "scoring/star.h"

namespace game {

void Star::onCreate() {
  const bool upper = kind() == game.kinds.star;
  setImage(upper ? "star" : "star2");
  rt::Random& r = game.random();
  rt::Random::Draws draw = r.reseeded();
  direction = upper ? draw.real(1, 180) : draw.real(181, 360);
  speed = 10;
  depth = Depth::kScoreCoin;
  setTimer(kTurn, kTurnDelay);
}

void Star::onTimer(int i) {
  if (i == kTurn) moveToward(kCoinX, kCoinY, 12);
}

void Star::onStep() {
  if (!game.world.overlapAt(*this, x, y, game.kinds.scoreCoinController)) return;
  g.scoreCount += 0.5;
  // Gone once it scores, so it cannot count twice.
  destroy();
}

}  // namespace game
