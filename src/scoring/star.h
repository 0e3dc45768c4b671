// The stars of a completion: launched into the upper (star) or lower (star2)
// half, they turn toward the score coin after 15 frames and are worth half a
// point each when they reach it.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class Star : public GameEntity {
 public:
  // The stars of a completion: the upper half, then the lower.
  static constexpr std::string_view kUpperKind = "star";
  static constexpr std::string_view kLowerKind = "star2";
  Star(Game& game, rt::KindId kind) : GameEntity(game, kind) {}

  enum Timer {
    kTurn = 0,  // the star turns toward the score coin
  };
  static constexpr int kTurnDelay = 15;  // frames: a star flies out this long before it turns
  static_assert(rt::timerSlotsFit({kTurn}));

  void onCreate() override;
  void onTimer(int i) override;
  void onStep() override;
};

// Where the stars fly to: the score coin.
inline constexpr double kCoinX = 360;
inline constexpr double kCoinY = 80;

}  // namespace game
