#include "scoring/level_finish.h"

#include "game/level_table.h"
#include "scoring/score_counter.h"

namespace game {

namespace {

constexpr int kMenuDelay = 60;

}  // namespace

void LevelFinishController::onCreate() { park(); }

void LevelFinishController::onStep() { levelFinishController(game, *this); }

void levelFinishController(Game& game, LevelFinishController& self) {
  const LevelInfo* info = levelInfo(game.g.level, game.g.subLevel);
  const ScoreCounter* counter = scoreCounter(game);
  if (!info || !counter) return;
  if (game.g.scoreCount >= info->goal && game.g.levelFinishedControl == LevelFinish::kPlaying &&
      counter->noStars == 1) {
    game.g.levelFinishedControl = LevelFinish::kGoalReached;
    self.setTimer(LevelFinishController::kMenu, kMenuDelay);
  }
}

void LevelFinishController::onTimer(int i) {
  if (i != kMenu || g.levelFinishedControl != LevelFinish::kGoalReached) return;
  openMenu_(game);
  g.gamePaused = Paused::kBusy;
  g.levelFinishedControl = LevelFinish::kMenuShown;
}

void LevelFinishController::onSceneEnd() { game.world.audio().stopAll(); }

void LevelTextController::onCreate() { park(); }

void LevelTextController::onDraw(rt::SceneRenderer& renderer) {
  const LevelInfo* info = levelInfo(g.level, g.subLevel);
  if (!info) return;
  renderer.drawText("main_font_22", info->label, 225, 39, rt::TextStyle{});
}

}  // namespace game
