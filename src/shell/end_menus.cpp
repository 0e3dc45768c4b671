#include "shell/end_menus.h"

#include "game/audio_controller.h"
#include "game/level_table.h"
#include "scoring/level_finish.h"
#include "scoring/score_counter.h"
#include "scoring/tries.h"
#include "shell/in_game_menu.h"
#include "shell/progress.h"

namespace game {

void EndMenu::open(const char* image) {
  x = 360;
  y = 640;
  setImage(image);
  restoreTries(game);
  playSound = SoundFlag::kRaised;
}

void EndMenu::fields(FieldVisitor& v) { v("playSound", playSound); }

SoundRows EndMenu::sounds(const Game& game) {
  return {
      soundRow<&EndMenu::playSound>(game.kinds.levelCompletedMenu, SoundFlag::kRaised,
                                    "snd_nextLevel"),
      soundRow<&EndMenu::playSound>(game.kinds.gameOverMenu, SoundFlag::kRaised, "snd_gameOver")};
}

namespace {

// The result stands on the panel's calm strip above the buttons.
constexpr double kResultAbove = 122;
constexpr rt::Color kResultInk{96, 44, 100};

std::string shownScoreText(const Globals& g) { return std::to_string(shownScore(g.scoreCount)); }

}  // namespace

void EndMenu::onDraw(rt::SceneRenderer& renderer) {
  GameEntity::onDraw(renderer);
  const std::string said = result();
  if (said.empty()) return;
  rt::TextStyle ink;
  ink.top = ink.bottom = kResultInk;
  renderer.drawText("main_font", said, x, y - kResultAbove, ink);
}

std::string GameOverMenu::result() const {
  const LevelInfo* level = levelPlayed(g);
  if (!level) return "";
  return "SCORE " + shownScoreText(g) + " OF " + std::to_string(shownScore(level->goal));
}

std::string LevelCompletedMenu::result() const {
  const LevelInfo* level = levelPlayed(g);
  if (!level) return "";
  return "SCORE " + shownScoreText(g) + " \u00b7 " + goalText(*level);
}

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
  makeWayForEndMenu(game);
  game.world.create<GameOverMenu>(kAwayX, kAwayY, Depth::kEndMenus, game);
}

void openLevelCompletedMenu(Game& game) {
  makeWayForEndMenu(game);
  game.world.create<LevelCompletedMenu>(kAwayX, kAwayY, Depth::kEndMenus, game);
}

}  // namespace game
