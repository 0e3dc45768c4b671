// One pointer for the game, whatever the device: the left mouse button on a
// desktop or the first finger on a touch screen, never both for one touch.
// Turns raw downs, moves and ups (in output pixels) into the canvas-pixel
// Press / Move / Release / Tap events of a FrameInput. No SDL here, so the
// rules can be tested directly.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/geometry.h"
#include "runtime/input.h"
#include "runtime/viewport.h"

namespace rt::sdl {

enum class PointerSource { kMouse, kFinger };

struct PointerId {
  PointerSource source = PointerSource::kMouse;
  std::int64_t device = 0;  // touch device; 0 for the mouse
  std::int64_t finger = 0;  // finger on that device; 0 for the mouse
  friend bool operator==(const PointerId&, const PointerId&) = default;
};

// A release within this much travel (canvas pixels, summed over the whole
// press) is also a tap: a finger always wobbles a little.
inline constexpr double kTapSlop = 12;

class PointerTracker {
 public:
  void setViewport(const Viewport& vp) { viewport_ = vp; }

  // A press that begins in the bars is ignored with its moves and release.
  // While a pointer is down, every other pointer is ignored.
  void down(PointerId id, double px, double py, FrameInput& into);
  void move(PointerId id, double px, double py, FrameInput& into);
  void up(PointerId id, double px, double py, FrameInput& into);
  // The pointer went away without an up (focus lost, app sent to the
  // background): release where it last was, without a tap.
  void cancel(FrameInput& into);

  bool active() const { return owner_.has_value(); }

 private:
  bool owns(const PointerId& id) const { return owner_ && *owner_ == id; }
  void push(FrameInput& into, PointerAction action, Point p) const;

  Viewport viewport_;
  std::optional<PointerId> owner_;
  Point last_;
  double travelled_ = 0;
};

}  // namespace rt::sdl
