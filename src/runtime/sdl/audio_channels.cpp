/*
 * One pass over the slots returns the first idle one, remembering meanwhile which busy sound to
 * cut off.
 */
#include "runtime/sdl/audio_channels.h"

namespace rt::sdl {

int chooseChannel(const std::vector<ChannelSlot>& slots, int priority) {
  int victim = -1;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    const ChannelSlot& s = slots[i];
    if (!s.busy) return i;
    if (victim < 0) {
      victim = i;
      continue;
    }
    const ChannelSlot& v = slots[victim];
    if (s.priority < v.priority || (s.priority == v.priority && s.started < v.started)) victim = i;
  }
  // An equal priority still gives way; without slots victim stays -1.
  if (victim >= 0 && slots[victim].priority > priority) return -1;
  return victim;
}

}  // namespace rt::sdl
