// The two menus that end a level: game over, and level completed.
#pragma once

#include "game/game.h"

namespace game {

class EndMenu : public GameEntity {
 public:
  EndMenu(Game& game, rt::KindId kind) : GameEntity(game, kind) {}
  void fields(FieldVisitor& v) override;

  int playSound = SoundFlag::kLowered;

 protected:
  // Stands in the middle of the screen over the board; no tries are counted
  // from here on.
  void open(const char* image);
};

class GameOverMenu : public EndMenu {
 public:
  explicit GameOverMenu(Game& game) : EndMenu(game, game.kinds.gameOverMenu) {}
  void onCreate() override;
};

class LevelCompletedMenu : public EndMenu {
 public:
  explicit LevelCompletedMenu(Game& game) : EndMenu(game, game.kinds.levelCompletedMenu) {}
  void onCreate() override;
};

// The routines handed to the level's game-over and goal controllers.
void openGameOverMenu(Game& game);
void openLevelCompletedMenu(Game& game);

}  // namespace game
