// Progress: the furthest unlocked level, read once at app start and written
// whenever it advances.
#pragma once

#include "game/game.h"

namespace game {

// Reads the stored progress one frame after app start.
class SaveLoadController : public GameEntity {
 public:
  explicit SaveLoadController(Game& game) : GameEntity(game, game.kinds.saveLoadController) {}

  enum Timer {
    kLoad = 0,  // the stored progress is read
  };

  void onCreate() override;
  void onTimer(int i) override;
};

// Run by the level-completed menu: finishing the furthest unlocked level
// unlocks the next one of the chain and stores it.
void completedLevelController(Game& game);

}  // namespace game
