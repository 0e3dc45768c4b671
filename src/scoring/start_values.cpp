/*
 * Resets scoring's globals for a level; g.level must already be set, because tryNumberController
 * derives the try limit from it.
 */
#include "scoring/start_values.h"

#include "scoring/ice.h"
#include "scoring/tries.h"

namespace game {

void scoringStartValues(Game& game) {
  Globals& g = game.g;
  restoreTries(game);
  armIce(game);
  g.levelFinishedControl = LevelFinish::kPlaying;
  g.gameOver = GameOver::kNone;
  g.newColor = {123, 193, 244};
  tryNumberController(game);
  g.partToPull = kNoEntity;
  g.takeNow = TakeNow::kIdle;
}

}  // namespace game
