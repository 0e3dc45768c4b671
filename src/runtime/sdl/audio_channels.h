// Which mixer channel a new sound gets. Every sound, looping ones included,
// lives on a channel with a priority, so a burst of effects can never cut
// off something that matters more.
#pragma once

#include <cstdint>
#include <vector>

namespace rt::sdl {

struct ChannelSlot {
  bool busy = false;  // playing or paused
  int priority = 0;
  std::uint64_t started = 0;  // order in which the sounds began
};

// A free channel if there is one (the lowest numbered); otherwise the
// channel of the busy sound with the lowest priority, the oldest of those,
// provided that priority is not higher than the new sound's. -1: drop the
// new sound.
int chooseChannel(const std::vector<ChannelSlot>& slots, int priority);

}  // namespace rt::sdl
