/*
 * Gives entities their default drawing, collision box, steering, timers and removal. The image set
 * by name supplies both the picture and the box, while timers are stored as due frames measured
 * against the world's frame number.
 */
#include "runtime/entity.h"

#include <cmath>

#include "runtime/scene_renderer.h"
#include "runtime/world.h"

namespace rt {

const std::string& Entity::kindName() const { return world_->kindName(kind_); }

void Entity::onDraw(SceneRenderer& renderer) {
  if (!imageInfo_) return;
  const int frames = imageInfo_->frames;
  // The fraction is dropped and the count wraps: frame 5.7 of a 4-frame image draws frame 1.
  const int f = frames == 1 ? 0 : static_cast<int>(frame) % frames;
  renderer.drawImage(*imageInfo_, {x, y, scaleX, scaleY, alpha, f});
}

void Entity::setImage(const std::string& name) {
  if (name == image_) return;
  image_ = name;
  imageInfo_ = name.empty() ? nullptr : world_->catalogue().find(name);
}

void Entity::moveToward(double tx, double ty, double newSpeed) {
  direction = directionTo(x, y, tx, ty);
  speed = newSpeed;
}

Rect Entity::boxAt(double px, double py) const {
  if (!imageInfo_) return {};
  const Rect& b = imageInfo_->box;
  double l = px + b.left * scaleX, r = px + b.right * scaleX;
  double t = py + b.top * scaleY, btm = py + b.bottom * scaleY;
  // A negative scale mirrors the box: at px 100 with edges 0 and 10 and scaleX -1, l is 100 and r
  // is 90, so they swap to keep left below right.
  if (l > r) std::swap(l, r);
  if (t > btm) std::swap(t, btm);
  return {l, t, r, btm};
}

void Entity::destroy() {
  // A second call must not bump playVersion_ again. The entity is only marked here; active() turns
  // false at once.
  if (destroyed_) return;
  destroyed_ = true;
  world_->needsSweep_ = true;
  if (parked_) world_->parkedDestroyed_ = true;
  ++world_->playVersion_;
}

void Entity::setTimer(int i, int frames) {
  if (i < 0 || i >= kTimers) return;
  // Takes the old setting out of the count before the new one goes in, so restarting a pending
  // timer leaves the count as it was. Set to 3 at frame 100, the timer is due at 103.
  timersPending_ -= timerDue_[i] != 0;
  timerDue_[i] = frames > 0 ? world_->frameNumber() + frames : 0;
  timersPending_ += timerDue_[i] != 0;
}

bool Entity::timerPending(int i) const { return i >= 0 && i < kTimers && timerDue_[i] != 0; }

int Entity::timerLeft(int i) const {
  if (!timerPending(i)) return 0;
  return static_cast<int>(timerDue_[i] - world_->frameNumber());
}

}  // namespace rt
