/*
 * Shows the points of a partly cleared circle as a number that waits, then fades out and destroys
 * itself. ScoreCounter must set whichCircleForNumberEffect before calling, since the circle is
 * read from there and a value outside 1 to 6 shows nothing.
 */
#include "scoring/number_effect.h"

#include <string>

#include "scoring/score_counter.h"

namespace game {

NumberEffect::NumberEffect(Game& game, rt::KindId kind, int points)
    : GameEntity(game, kind), points_(points) {}

void NumberEffect::onCreate() {
  setImage("numberEffect" + std::to_string(points_));
  setTimer(kFade, kStillFrames);
}

void NumberEffect::onTimer(int i) {
  if (i == kFade) fading_ = true;
}

void NumberEffect::onStep() {
  if (!fading_) return;
  // Starting from an alpha of 1, the fade takes 50 steps, in which each scale grows by 0.5.
  alpha -= 0.02;
  scaleX += 0.01;
  scaleY += 0.01;
  if (rt::atMost(alpha, 0)) destroy();
}

namespace {

void numberController(Game& game, int points) {
  const ScoreCounter* counter = scoreCounter(game);
  const int n = counter ? counter->whichCircleForNumberEffect : kNoCircle;
  if (n < 1 || n > 6) return;
  game.world.create<NumberEffect>(game.g.circleX[n], game.g.circleY[n], Depth::kNumberEffect, game,
                                  game.kinds.numberEffect[points], points);
}

}  // namespace

void numberController1(Game& game) { numberController(game, 1); }
void numberController2(Game& game) { numberController(game, 2); }
void numberController3(Game& game) { numberController(game, 3); }

}  // namespace game
