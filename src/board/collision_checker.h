// The screen shake and the wrong-part sound of a rebound.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class CollisionChecker : public GameEntity {
 public:
  static constexpr std::string_view kKind = "collisionChecker";
  explicit CollisionChecker(Game& game) : GameEntity(game, game.kinds.collisionChecker) {}

  // Set by a part that meets a placed part of its own kind.
  enum Timer {
    kShake = 0,       // the screen starts to shake
    kShakeEnd = 1,    // the camera goes back and the shake stops
    kWrongSound = 2,  // the wrong-part sound is asked for
  };
  static constexpr int kShakeFrames = 15;  // frames: how long the screen shakes
  static_assert(rt::timerSlotsFit({kShake, kShakeEnd, kWrongSound}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;

  // Camera position when the checker was made; the shake jitters around it.
  double view_x = 0;
  double view_y = 0;
};

// The level's checker, or nullptr.
CollisionChecker* collisionChecker(Game& game);

}  // namespace game
