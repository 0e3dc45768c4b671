#include "runtime/sdl/pointer_tracker.h"

namespace rt::sdl {

void PointerTracker::push(FrameInput& into, PointerAction action, Point p) const {
  into.pointer.push_back({action, p.x, p.y});
}

void PointerTracker::down(PointerId id, double px, double py, FrameInput& into) {
  if (owner_) return;
  const std::optional<Point> p = windowToCanvas(viewport_, px, py);
  if (!p) return;  // in the bars
  owner_ = id;
  last_ = *p;
  travelled_ = 0;
  push(into, PointerAction::kPress, *p);
}

void PointerTracker::move(PointerId id, double px, double py, FrameInput& into) {
  if (!owns(id)) return;
  // Once a drag has begun it may wander over the bars: it follows along the
  // canvas edge rather than vanishing.
  const Point p = windowToCanvasClamped(viewport_, px, py);
  travelled_ += distance(last_.x, last_.y, p.x, p.y);
  last_ = p;
  push(into, PointerAction::kMove, p);
}

void PointerTracker::up(PointerId id, double px, double py, FrameInput& into) {
  if (!owns(id)) return;
  const Point p = windowToCanvasClamped(viewport_, px, py);
  travelled_ += distance(last_.x, last_.y, p.x, p.y);
  // The tap comes before its release, as in scripts, so a recorded session
  // replays the same.
  if (travelled_ < kTapSlop) push(into, PointerAction::kTap, p);
  push(into, PointerAction::kRelease, p);
  owner_.reset();
}

void PointerTracker::cancel(FrameInput& into) {
  if (!owner_) return;
  push(into, PointerAction::kRelease, last_);
  owner_.reset();
}

}  // namespace rt::sdl
