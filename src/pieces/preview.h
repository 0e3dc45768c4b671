// The preview at the top right: one kind per piece code, all alike.
#pragma once

#include "game/game.h"

namespace game {

class Preview : public GameEntity {
 public:
  Preview(Game& game, rt::KindId kind) : GameEntity(game, kind) {}
  void onCreate() override;
};

}  // namespace game
