/*
 * Plays two sequences for a tapped circle, the shrinking and the light, each with its own state in
 * g. askForTapAnimation sets both to kTapped, onStep acts on that and starts timers, and onTimer
 * brings each back to kIdle. g.circleTapped must name the circle by the time onStep runs.
 */
#include "scoring/circle_animation.h"

#include <nlohmann/json.hpp>

#include "board/circle.h"

namespace game {

namespace {

constexpr double kShrink = 0.1;

void grow(rt::Entity& e, double by) {
  e.scaleX += by;
  e.scaleY += by;
}

}  // namespace

void CircleAnimationController::onCreate() {
  standAway();
  g.animationOn = AnimationOn::kIdle;
  g.animation1On = Animation1On::kIdle;
}

void CircleAnimationController::onStep() {
  const int n = g.circleTapped;
  if (g.animationOn == AnimationOn::kTapped) {
    Circle* c = circleAt(game, n);
    // The flag keeps a second tap from shrinking the circle further, since only one kShrink is
    // given back later.
    if (c && !shrunk_[n]) {
      grow(*c, -kShrink);
      shrunk_[n] = true;
    }
    setTimer(kSpringBack, kShrunkFrames);
    g.animationOn = AnimationOn::kShrunk;
  }
  // No second light is made while one still exists.
  if (!game.world.exists(game.kinds.lightEffect) && g.animation1On == Animation1On::kTapped) {
    if (Circle* c = circleAt(game, n))
      game.world.create<Prop>(c->x, c->y, Depth::kLight, game, game.kinds.lightEffect,
                              "lightEffect");
    setTimer(kLightGrows, 1);
    g.animation1On = Animation1On::kLightMade;
  }
  if (g.animation1On == Animation1On::kLightGrowing && game.world.exists(game.kinds.lightEffect))
    game.world.forEach(game.kinds.lightEffect, [](rt::Entity& e) { grow(e, kShrink); });
}

void CircleAnimationController::onTimer(int i) {
  switch (i) {
    case kSpringBack:
      // If a new tap is waiting for onStep, the shrunk circles stay as they are, and the timer set
      // there brings them back.
      if (g.animationOn != AnimationOn::kShrunk) return;
      for (int n = 1; n <= 6; ++n) {
        if (!shrunk_[n]) continue;
        // Adding back the same amount restores the size, as in 1 - 0.1 + 0.1. A circle that has
        // gone is skipped, but its flag is still cleared.
        if (Circle* c = circleAt(game, n)) grow(*c, kShrink);
        shrunk_[n] = false;
      }
      g.animationOn = AnimationOn::kIdle;
      break;
    case kLightGrows:
      g.animation1On = Animation1On::kLightGrowing;
      setTimer(kLightGone, kLightFrames);
      break;
    case kLightGone:
      game.world.forEach(game.kinds.lightEffect, [](rt::Entity& e) { e.destroy(); });
      g.animation1On = Animation1On::kIdle;
      break;
    default:
      break;
  }
}

void askForTapAnimation(Game& game) {
  game.g.animationOn = AnimationOn::kTapped;
  game.g.animation1On = Animation1On::kTapped;
}

void CircleAnimationController::fields(FieldVisitor& v) {
  v("shrunk", ShownField{[this](nlohmann::json& out) {
      out = nlohmann::json::array();
      for (int n = 1; n <= 6; ++n)
        if (shrunk_[n]) out.push_back(circleKindName(n));
    }});
}

}  // namespace game
