// Input reaches the simulation only as one record per logic frame, in canvas
// pixels, so a recorded run replays exactly.
#pragma once

#include <string>
#include <vector>

namespace rt {

enum class PointerAction { kPress, kMove, kRelease, kTap };

struct PointerEvent {
  PointerAction action = PointerAction::kTap;
  double x = 0;
  double y = 0;
};

struct FrameInput {
  std::vector<PointerEvent> pointer;  // in the order they happened
  bool back = false;
  bool background = false;  // the app went to the background (focus lost, minimised)
  bool foreground = false;  // and came back
  bool empty() const { return pointer.empty() && !back && !background && !foreground; }
};

}  // namespace rt
