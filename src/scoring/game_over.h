// Tries and game over: the tap that uses the last try starts a 20-frame wait
// that a completion cancels; otherwise the game-over menu opens. Also the
// remaining-tries number drawn on the main circle.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class GameOverController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "gameOverController";
  // The menus are the scene's: the level scene hands in the routine that
  // opens the game-over menu.
  GameOverController(Game& game, Routine openMenu)
      : GameEntity(game, game.kinds.gameOverController), openMenu_(openMenu) {}

  enum Timer {
    kGameOver = 0,  // the last try's wait is over: game over, unless a completion came
  };
  static_assert(rt::timerSlotsFit({kGameOver}));

  void onCreate() override;
  // The test runs on the tap that uses a try, not on every tap: a tap that
  // costs nothing does not put the end off.
  void onTryUsed() override;
  void onTimer(int i) override;
  // With no try left no circle takes a tap: the piece the last try sent
  // has its chance, and nothing more may be sent behind it.
  bool holdsBackTapOn(int circle) const override;

 private:
  Routine openMenu_;
};

// The game-over test, on every tap that used a try.
void gameOverController(Game& game, GameOverController& self);

// tapCountController draws the remaining tries in `newColor`;
// tapCountController1, shown for a while after an extra try, in a blend from
// blue to magenta.
class TapCountController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "tapCountController";
  static constexpr std::string_view kHighlightedKind = "tapCountController1";
  TapCountController(Game& game, rt::KindId kind) : GameEntity(game, kind) {}
  void onCreate() override;
  void onDraw(rt::SceneRenderer& renderer) override;
};

}  // namespace game
