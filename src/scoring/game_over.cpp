#include "scoring/game_over.h"

#include <string>

#include "game/play_gate.h"
#include "scoring/tries.h"

namespace game {

namespace {

constexpr int kLastTryWait = 20;
constexpr double kTriesOutline = 4;
constexpr rt::Color kDeepInk{14, 30, 70};

}  // namespace

void GameOverController::onCreate() { standAway(); }

void gameOverController(Game& game, GameOverController& self) {
  tryNumberController(game);
  // Each tap that uses the last try (one bought back, then used) starts the
  // wait again.
  if (game.g.tries == game.g.tryNumber) {
    game.g.gameOver = GameOver::kPending;
    self.setTimer(GameOverController::kGameOver, kLastTryWait);
  }
}

bool GameOverController::holdsBackTapOn(int /*circle*/) const { return g.tries >= g.tryNumber; }

void GameOverController::onTimer(int i) {
  if (i != kGameOver || g.gameOver != GameOver::kPending) return;
  // Tries spent fast after the goal was reached do not lose a won level: its
  // menu is coming, or up, and one menu at a time stands over the board.
  if (g.levelFinishedControl != LevelFinish::kPlaying) return;
  openMenu_(game);
  holdPlay(game);
}

void TapCountController::onCreate() {
  standAway();
  depth = kind() == game.kinds.tapCountController ? Depth::kTries : depth;
}

void TapCountController::onDraw(rt::SceneRenderer& renderer) {
  // The highlight stands in front of everything, also of a menu's panel,
  // which always covers the main circle: under a menu it is not drawn.
  if (kind() == game.kinds.tapCountController1 &&
      (game.endMenuUp() || game.world.exists(game.kinds.inGameMenu)))
    return;
  rt::TextStyle style;
  // The number stands over the waiting piece, whatever its colours: a soft
  // outline of the opposite lightness keeps it readable.
  style.outline = kTriesOutline;
  if (kind() == game.kinds.tapCountController) {
    style.top = style.bottom = g.newColor;
    style.alpha = 0.7;
    style.outlineColor = kDeepInk;
  } else {
    style.top = {0, 0, 255};
    style.bottom = {255, 0, 255};
    style.alpha = 1;
    style.outlineColor = {255, 255, 255};
  }
  style.lineSpacing = 2;
  style.wrapWidth = 300;
  renderer.drawText("main_font_55", std::to_string(g.tryNumber - g.tries), g.CircleMainx,
                    g.CircleMainy - 43, style);
}

}  // namespace game
