// The game's logic runs at a fixed 60 frames a second whatever the display
// does; this is the accumulator that turns real elapsed time into a number of
// logic frames. Pure functions of simulated time, so every display rate can
// be checked without sleeping.
#pragma once

namespace rt {

inline constexpr int kLogicRate = 60;  // frames a second
inline constexpr double kLogicFrameSeconds = 1.0 / kLogicRate;
// After a stall (a slow load, a window drag, a debugger) at most this many
// frames are run at once; the rest of the stall is dropped, not queued, so
// the game does not fast-forward through seconds of play.
inline constexpr int kMaxCatchUpFrames = 5;

struct ClockStep {
  int frames = 0;          // logic frames to run now
  double accumulator = 0;  // time owed to the logic, carried to the next call
};

// The accumulator is kept within half a frame either side of zero (frames
// are counted by rounding, not flooring), so a 60 Hz display whose frame
// times jitter by a few milliseconds still gets exactly one logic frame per
// display frame instead of stuttering between none and two.
// Start with accumulator 0. Negative or non-finite elapsed time counts as 0.
ClockStep advanceClock(double accumulator, double elapsedSeconds,
                       int maxFrames = kMaxCatchUpFrames);

// Seconds from now until advanceClock would next return a frame, for a loop
// that paces itself by sleeping (no vsync). 0 when one is already due.
double secondsUntilNextFrame(double accumulator);

}  // namespace rt
