#include "runtime/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace rt {

ClockStep advanceClock(double accumulator, double elapsedSeconds, int maxFrames) {
  if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0) elapsedSeconds = 0;
  if (!std::isfinite(accumulator)) accumulator = 0;
  const double owed = accumulator + elapsedSeconds;
  // Round half up: a frame is due once half of it has elapsed. The slack
  // keeps a loop that slept exactly secondsUntilNextFrame() from missing
  // the frame by a rounding error and waking again for nothing.
  constexpr double kSlack = 1e-7;
  const double due = std::floor(owed / kLogicFrameSeconds + 0.5 + kSlack);
  ClockStep step;
  step.accumulator = owed - due * kLogicFrameSeconds;  // the phase, within half a frame
  step.frames = static_cast<int>(std::clamp(due, 0.0, static_cast<double>(maxFrames)));
  // Past the cap the surplus whole frames vanish with the phase kept, so the
  // next calls run at the normal rate again.
  return step;
}

double secondsUntilNextFrame(double accumulator) {
  return std::max(0.0, kLogicFrameSeconds / 2 - accumulator);
}

}  // namespace rt
