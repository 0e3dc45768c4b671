/*
 * Ends a won level once, by moving levelFinishedControl from kPlaying to kGoalReached and, when
 * the timer fires, to kMenuShown. The per-frame test reads the score and the star state kept by
 * ScoreCounter, and GameOverController opens no menu once the state has left kPlaying. A second
 * entity draws the label and the goal.
 */
#include "scoring/level_finish.h"

#include <string>

#include "game/level_table.h"
#include "game/play_gate.h"
#include "scoring/score_counter.h"

namespace game {

namespace {

constexpr int kMenuDelay = 60;
constexpr double kGoalOutline = 3;
constexpr rt::Color kGoalInk{70, 30, 60};

}  // namespace

void LevelFinishController::onCreate() { standAway(); }

void LevelFinishController::onStep() { levelFinishController(game, *this); }

void levelFinishController(Game& game, LevelFinishController& self) {
  const LevelInfo* info = levelPlayed(game.g);
  const ScoreCounter* counter = scoreCounter(game);
  if (!info || !counter) return;
  if (game.g.scoreCount >= info->goal && game.g.levelFinishedControl == LevelFinish::kPlaying &&
      counter->noStars == 1) {
    // Leaving kPlaying makes the test fail from the next frame on; otherwise each frame would
    // restart the 60-frame wait and the menu would never open.
    game.g.levelFinishedControl = LevelFinish::kGoalReached;
    self.setTimer(LevelFinishController::kMenu, kMenuDelay);
  }
}

void LevelFinishController::onTimer(int i) {
  if (i != kMenu || g.levelFinishedControl != LevelFinish::kGoalReached) return;
  openMenu_(game);
  holdPlay(game);
  g.levelFinishedControl = LevelFinish::kMenuShown;
}

void LevelFinishController::onSceneEnd() { game.world.audio().stopAll(); }

void LevelTextController::onCreate() { standAway(); }

void LevelTextController::onDraw(rt::SceneRenderer& renderer) {
  const LevelInfo* info = levelPlayed(g);
  if (!info) return;
  renderer.drawText("main_font_22", info->label, 225, 39, rt::TextStyle{});
  // The goal under the score, outlined: it stands on the backdrop's bunting.
  rt::TextStyle goal;
  goal.outline = kGoalOutline;
  goal.outlineColor = kGoalInk;
  renderer.drawText("main_font_22", goalText(*info), 500, 84, goal);
}

// Rounds with shownScore, as the score display does, so both numbers read alike.
std::string goalText(const LevelInfo& level) {
  return "GOAL " + std::to_string(shownScore(level.goal));
}

}  // namespace game
