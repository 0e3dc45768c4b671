// Logic frames from a clock read once per display frame, for a backend that
// shows frames: the time since the last reading turns into the logic frames
// now due, at the fixed 60 a second, with the catch-up after a stall capped.
// The clock is the platform's own (the system's steady clock, the browser's
// animation time); only its readings, in seconds, come in here.
#pragma once

#include "runtime/frame_clock.h"

namespace app {

class FramePacer {
 public:
  explicit FramePacer(double nowSeconds) : last_(nowSeconds) {}

  // Reads the clock; framesDue() is then what this display frame runs.
  void advance(double nowSeconds) {
    const rt::ClockStep step = rt::advanceClock(accumulator_, nowSeconds - last_);
    last_ = nowSeconds;
    accumulator_ = step.accumulator;
    due_ = step.frames;
  }
  int framesDue() const { return due_; }
  // For a loop that sleeps between display frames.
  double secondsUntilNextFrame() const { return rt::secondsUntilNextFrame(accumulator_); }

 private:
  double last_;
  double accumulator_ = 0;
  int due_ = 0;
};

}  // namespace app
