/*
 * Draws the score meter and hosts the ice rules, which run in the late step so that they see the
 * score after the frame's steps. The timer carries a requested freeze to placeIce, which stores
 * the circle in icedCircle; from then until the ice breaks, taps on that circle are held back.
 */
#include "scoring/score_coin_controller.h"

#include "game/level_table.h"
#include "scoring/ice.h"

namespace game {

namespace {

constexpr double kCoverSize = 150;
constexpr double kCoverLeft = 290;
constexpr double kCoverTop = 12;

}  // namespace

void ScoreCoinController::onCreate() {
  x = 360;
  y = 80;
  depth = Depth::kScoreCoin;
  takesLateSteps = true;
  // The image is the stars' target box; the draw shows only the meter.
  setImage("scoreCoin");
}

void ScoreCoinController::onLateStep() { applyIceRules(game, *this); }

void ScoreCoinController::onDraw(rt::SceneRenderer& renderer) {
  scoreController(game, *this, renderer);
}

void ScoreCoinController::onTimer(int i) {
  if (i == kPlaceIce) placeIce(game, *this);
}

// With a factor of 6.25, a score of 12 leaves 150 - 75 = 75 and a score of 24 leaves 0.
double coverHeight(double score, double meterFactor) { return kCoverSize - score * meterFactor; }

void scoreController(Game& game, ScoreCoinController& coin, rt::SceneRenderer& renderer) {
  const LevelInfo* info = levelPlayed(game.g);
  if (!info || !coin.imageInfo()) return;
  const double height = coverHeight(game.g.scoreCount, info->meterFactor);
  // Past the goal the height can turn negative, and then no cover is drawn.
  if (height > 0)
    renderer.drawImagePart(
        *coin.imageInfo(), {0, 0, kCoverSize, height},
        {.x = kCoverLeft, .y = kCoverTop, .frame = static_cast<int>(coin.frame)});
}

bool ScoreCoinController::holdsBackTapOn(int circle) const { return icedCircle == circle; }

ScoreCoinController* scoreCoin(Game& game) {
  return static_cast<ScoreCoinController*>(game.world.first(game.kinds.scoreCoinController));
}

void ScoreCoinController::fields(FieldVisitor& v) { v("icedCircle", icedCircle); }

}  // namespace game
