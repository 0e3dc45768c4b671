#include "shell/end_menus.h"

#include "game/audio_controller.h"
#include "shell/in_game_menu.h"
#include "shell/progress.h"

namespace game {

void EndMenu::open(const char* image) {
  x = 360;
  y = 640;
  setImage(image);
  g.tries = 0;
  playSound = SoundFlag::kRaised;
}

void EndMenu::fields(FieldVisitor& v) { v("playSound", asSoundFlag(playSound)); }

void GameOverMenu::onCreate() {
  open("gameOverMenu");
  game.world.create<InGameRestartButton>(x, y, Depth::kFront, game);
  game.world.create<InGameHomeButton>(x, y, Depth::kFront, game);
  audioController(game);
}

void LevelCompletedMenu::onCreate() {
  open("levelCompletedMenu");
  game.world.create<InGameNextLevelButton>(x, y, Depth::kFront, game);
  game.world.create<InGameHomeButton>(x, y, Depth::kFront, game);
  completedLevelController(game);
  audioController(game);
}

// One menu at a time: the end of the level comes whether or not the game is
// paused, and takes the pause menu's place.
void openGameOverMenu(Game& game) {
  closePauseMenu(game);
  game.world.create<GameOverMenu>(kParkX, kParkY, Depth::kEndMenus, game);
}

void openLevelCompletedMenu(Game& game) {
  closePauseMenu(game);
  game.world.create<LevelCompletedMenu>(kParkX, kParkY, Depth::kEndMenus, game);
}

}  // namespace game
