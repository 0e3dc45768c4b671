// Sound without a device: keeps track of what would be playing, so dumps
// and tests can see it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rt {

class HeadlessAudio : public Audio {
 public:
  void play(const std::string& name, int priority, bool loop) override;
  void stop(const std::string& name) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;
  bool present(const std::string& name) const override;
  std::vector<std::string> playing() const override;
  // A one-shot sound counts as playing in the frame it starts; loops play on.
  void beginFrame() override;

 private:
  struct Voice {
    std::string name;
    bool loop = false;
    bool paused = false;
  };
  std::vector<Voice> voices_;
};

}  // namespace rt
