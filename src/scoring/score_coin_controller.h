// The score coin at the top of a level: target of the stars, the score
// meter, and the keeper of which circle is frozen.
#pragma once

#include "game/game.h"

namespace game {

class ScoreCoinController : public GameEntity {
 public:
  explicit ScoreCoinController(Game& game) : GameEntity(game, game.kinds.scoreCoinController) {}

  void onCreate() override;
  void describe(nlohmann::json& fields) const override;

  int icedCircle = 0;  // the frozen circle 1..6, 0 for none
};

}  // namespace game
