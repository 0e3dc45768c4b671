// The goal of a level: once the score reaches it with no star in flight, the
// level-completed menu comes 60 frames later. Also the level's label and its
// goal, shown under the score.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"
#include "game/level_table.h"

namespace game {

class LevelFinishController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "levelFinishController";
  // The menus are the scene's: the level scene hands in the routine that
  // opens the level-completed menu.
  LevelFinishController(Game& game, Routine openMenu)
      : GameEntity(game, game.kinds.levelFinishController), openMenu_(openMenu) {}

  enum Timer {
    kMenu = 0,  // the goal was reached a while ago: the level-completed menu opens
  };
  static_assert(rt::timerSlotsFit({kMenu}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  // Leaving a level stops every sound; the next scene starts its own music.
  void onSceneEnd() override;

 private:
  Routine openMenu_;
};

// Shows the level's label and its goal under the score.
class LevelTextController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "levelTextController";
  explicit LevelTextController(Game& game) : GameEntity(game, game.kinds.levelTextController) {}
  void onCreate() override;
  void onDraw(rt::SceneRenderer& renderer) override;
};

// The goal as the level shows it under the score: "GOAL 24".
std::string goalText(const LevelInfo& level);

// The goal test, run every frame.
void levelFinishController(Game& game, LevelFinishController& self);

}  // namespace game
