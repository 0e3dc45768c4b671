/*
 * Keeps one list of voices in start order: play appends, the stops and beginFrame erase, and
 * pausing only sets a flag.
 */
#include "runtime/headless/headless_audio.h"

#include <algorithm>

namespace rt {

void HeadlessAudio::play(const std::string& name, int /*priority*/, bool loop) {
  // Playing a name twice adds two entries; stop(name) erases both.
  voices_.push_back({name, loop, false});
}

void HeadlessAudio::stop(const std::string& name) {
  std::erase_if(voices_, [&](const Voice& v) { return v.name == name; });
}

void HeadlessAudio::stopAll() { voices_.clear(); }

void HeadlessAudio::pauseAll() {
  for (Voice& v : voices_) v.paused = true;
}

void HeadlessAudio::resumeAll() {
  for (Voice& v : voices_) v.paused = false;
}

bool HeadlessAudio::present(const std::string& name) const {
  // Paused voices count here, unlike in playing().
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.name == name; });
}

std::vector<std::string> HeadlessAudio::playing() const {
  std::vector<std::string> names;
  for (const Voice& v : voices_)
    if (!v.paused) names.push_back(v.name);
  return names;
}

void HeadlessAudio::beginFrame() {
  // A paused one-shot is kept, then dropped by the first call after resumeAll().
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && !v.paused; });
}

}  // namespace rt
