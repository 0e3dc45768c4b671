// Wraps any sound backend and remembers which sounds each frame started,
// for dumps and tests.
#pragma once

#include <vector>

#include "runtime/platform.h"

namespace rt {

// Each call goes on to the wrapped backend, which is held by reference and must outlive this
// object. Starts gather in a list that only beginFrame empties, so they add up until beginFrame is
// called.
class SoundLog : public Audio {
 public:
  explicit SoundLog(Audio& inner) : inner_(inner) {}

  void play(const std::string& name, int priority, bool loop) override {
    // Recorded before forwarding and without asking the backend, so the log holds what was
    // requested, whether or not it sounds.
    started_.push_back({name, priority, loop});
    inner_.play(name, priority, loop);
  }
  void stop(const std::string& name) override { inner_.stop(name); }
  void stopAll() override { inner_.stopAll(); }
  void pauseAll() override { inner_.pauseAll(); }
  void resumeAll() override { inner_.resumeAll(); }
  bool present(const std::string& name) const override { return inner_.present(name); }
  std::vector<std::string> playing() const override { return inner_.playing(); }
  void beginFrame() override {
    started_.clear();
    inner_.beginFrame();
  }

  const std::vector<SoundStart>& startedThisFrame() const { return started_; }

 private:
  Audio& inner_;
  std::vector<SoundStart> started_;
};

}  // namespace rt
