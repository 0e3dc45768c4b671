// The feedback of a tapped circle: it shrinks and springs back 5 frames
// later, and a light grows on it for 10 frames.
#pragma once

#include <array>
#include <string_view>

#include "game/game.h"

namespace game {

class CircleAnimationController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "circleAnimationController";
  explicit CircleAnimationController(Game& game)
      : GameEntity(game, game.kinds.circleAnimationController) {}

  enum Timer {
    kSpringBack = 0,  // the shrunk circles grow back to their size
    kLightGrows = 1,  // the light on the tapped circle starts to grow
    kLightGone = 2,   // the light goes
  };
  static constexpr int kShrunkFrames = 5;  // frames: the circles stay shrunk
  static constexpr int kLightFrames = 10;  // frames: the light shows at its full size
  static_assert(rt::timerSlotsFit({kSpringBack, kLightGrows, kLightGone}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;

 private:
  // Circles shrunk and not yet grown back. Quick taps on several circles
  // shrink each once, and every one of them springs back to its own size.
  std::array<bool, 7> shrunk_{};
};

// The light on a tapped circle.
inline constexpr std::string_view kLightKind = "lightEffect";

}  // namespace game
