/*
 * Shakes the camera and sounds the wrong-part effect after a rebound. A part sets the timers, and
 * their callbacks switch g.shake or raise the sound flag. The step moves the camera only while
 * g.shake says shaking.
 */
#include "board/collision_checker.h"

#include "game/audio_controller.h"

namespace game {

void CollisionChecker::onCreate() {
  standAway();
  view_x = game.world.camera.x;
  view_y = game.world.camera.y;
  g.shake = Shake::kStill;
  g.collisionSoundPlay = SoundFlag::kLowered;
}

void CollisionChecker::onTimer(int i) {
  switch (i) {
    case kShake:
      g.shake = Shake::kShaking;
      break;
    case kShakeEnd:
      game.world.camera = {0, 0};
      g.shake = Shake::kStill;
      break;
    case kWrongSound:
      // The flag alone is silent; audioController plays the sound and then lowers it.
      g.collisionSoundPlay = SoundFlag::kRaised;
      audioController(game);
      break;
    default:
      break;
  }
}

void CollisionChecker::onStep() {
  if (g.shake != Shake::kShaking) return;
  rt::Random& r = game.random();
  rt::Random::Draws draw = r.reseeded();
  const double dx = draw.real(-5, 5);
  const double dy = draw.real(-5, 5);
  // Offset from the stored position, not the current one, so the jitter stays within 5 on each
  // axis and does not drift.
  game.world.camera = {view_x + dx, view_y + dy};
}

CollisionChecker* collisionChecker(Game& game) {
  return static_cast<CollisionChecker*>(game.world.first(game.kinds.collisionChecker));
}

void CollisionChecker::fields(FieldVisitor& v) {
  v("view_x", view_x);
  v("view_y", view_y);
}

}  // namespace game
