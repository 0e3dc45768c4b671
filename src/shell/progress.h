// Progress: the furthest unlocked level, read once at app start and written
// whenever it advances.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

// Reads the stored progress at app start, before the first scene.
class SaveLoadController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "SaveLoadController";
  explicit SaveLoadController(Game& game) : GameEntity(game, game.kinds.saveLoadController) {}
  void onCreate() override;
};

// Run by the level-completed menu: finishing the furthest unlocked level
// unlocks the next one of the chain and stores it.
void completedLevelController(Game& game);

}  // namespace game
