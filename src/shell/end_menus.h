// The two menus that end a level: game over, and level completed.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace game {

class EndMenu : public GameEntity {
 public:
  EndMenu(Game& game, rt::KindId kind) : GameEntity(game, kind) {}
  void fields(FieldVisitor& v) override;
  // The sounds of the two end menus as they open.
  static SoundRows sounds(const Game& game);
  // The panel, and on it the result of the level.
  void onDraw(rt::SceneRenderer& renderer) override;

  SoundFlag playSound = SoundFlag::kLowered;

 protected:
  // Stands in the middle of the screen over the board; no tries are counted
  // from here on.
  void open(const char* image);
  // The score and the goal, as the menu words them ("" outside a level).
  virtual std::string result() const = 0;
};

// Tells how far the player got toward the goal: "SCORE 18 OF 24".
class GameOverMenu : public EndMenu {
 public:
  static constexpr std::string_view kKind = "gameOverMenu";
  explicit GameOverMenu(Game& game) : EndMenu(game, game.kinds.gameOverMenu) {}
  void onCreate() override;

 protected:
  std::string result() const override;
};

// Tells the score reached and the goal: "SCORE 30 · GOAL 24".
class LevelCompletedMenu : public EndMenu {
 public:
  static constexpr std::string_view kKind = "levelCompletedMenu";
  explicit LevelCompletedMenu(Game& game) : EndMenu(game, game.kinds.levelCompletedMenu) {}
  void onCreate() override;

 protected:
  std::string result() const override;
};

// The routines handed to the level's game-over and goal controllers.
void openGameOverMenu(Game& game);
void openLevelCompletedMenu(Game& game);

}  // namespace game
