// The extra-try boost button; while a bought try is being granted it holds
// back every circle tap.
#pragma once

#include "game/game.h"

namespace game {

class ExtraLifeButton : public GameEntity {
 public:
  explicit ExtraLifeButton(Game& game) : GameEntity(game, game.kinds.extraLifeButton) {}

  void onCreate() override;
  void describe(nlohmann::json& fields) const override;
  int* soundFlag(std::string_view name) override;

  int extraLifeButtonTapped = 0;
  int playSound = 0;
  int playSound2 = 0;
};

}  // namespace game
