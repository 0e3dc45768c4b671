#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/frame_clock.h"

namespace {

// A small deterministic generator for jitter, independent of the game's.
struct Lcg {
  std::uint64_t s;
  double unit() {  // in [-1, 1)
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(s >> 11) / static_cast<double>(1ULL << 52) - 1.0;
  }
};

enum class Jitter { kNone, kTimestamps, kIntervals };

// Frame intervals of a display at `hz` for `seconds`. Timestamp jitter moves
// each vsync time a little (intervals balance out); interval jitter draws
// every interval independently (the total drifts a little).
std::vector<double> displayIntervals(double hz, double seconds, Jitter jitter) {
  std::vector<double> out;
  Lcg rng{static_cast<std::uint64_t>(hz * 1000)};
  const double period = 1.0 / hz;
  const int n = static_cast<int>(std::lround(seconds * hz));
  double last = 0;
  for (int i = 1; i <= n; ++i) {
    double t = i * period;
    if (jitter == Jitter::kTimestamps && i < n) t += 0.2 * period * rng.unit();
    if (jitter == Jitter::kIntervals) t = last + period * (1 + 0.25 * rng.unit());
    out.push_back(t - last);
    last = t;
  }
  return out;
}

struct RateCase {
  double hz;
  Jitter jitter;
};

TEST(FrameClock, EveryDisplayRateGivesSixtyLogicFramesASecond) {
  const RateCase cases[] = {
      {30, Jitter::kNone},       {60, Jitter::kNone},        {120, Jitter::kNone},
      {144, Jitter::kNone},      {59.94, Jitter::kNone},     {30, Jitter::kTimestamps},
      {60, Jitter::kTimestamps}, {120, Jitter::kTimestamps}, {144, Jitter::kTimestamps},
      {60, Jitter::kIntervals},  {144, Jitter::kIntervals},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz, jitter " << static_cast<int>(c.jitter));
    double acc = 0, elapsed = 0;
    int frames = 0;
    for (double dt : displayIntervals(c.hz, 10, c.jitter)) {
      const rt::ClockStep step = rt::advanceClock(acc, dt);
      ASSERT_GE(step.frames, 0);
      ASSERT_LE(step.frames, rt::kMaxCatchUpFrames);
      frames += step.frames;
      acc = step.accumulator;
      elapsed += dt;
    }
    // Interval jitter lets the simulated time itself drift from 10 s.
    EXPECT_NEAR(frames, elapsed * 60, 1.0);
    if (c.jitter != Jitter::kIntervals) {
      EXPECT_NEAR(frames, 600, 1);
    }
  }
}

// At 60 Hz, even with vsync times a few milliseconds off, each display
// frame runs exactly one logic frame: no frame shown twice, none skipped.
TEST(FrameClock, SixtyHertzRunsOneFramePerDisplayFrameDespiteJitter) {
  for (Jitter j : {Jitter::kNone, Jitter::kTimestamps}) {
    double acc = 0;
    for (double dt : displayIntervals(60, 10, j)) {
      const rt::ClockStep step = rt::advanceClock(acc, dt);
      ASSERT_EQ(step.frames, 1);
      acc = step.accumulator;
    }
  }
}

TEST(FrameClock, AStallRunsAtMostTheCapThenTheNormalRate) {
  double acc = 0;
  for (int i = 0; i < 30; ++i) acc = rt::advanceClock(acc, 1.0 / 60).accumulator;
  const rt::ClockStep stall = rt::advanceClock(acc, 2.0);
  EXPECT_EQ(stall.frames, rt::kMaxCatchUpFrames);
  EXPECT_LT(std::fabs(stall.accumulator), rt::kLogicFrameSeconds);  // surplus dropped
  acc = stall.accumulator;
  int frames = 0;
  for (int i = 0; i < 60; ++i) {
    const rt::ClockStep step = rt::advanceClock(acc, 1.0 / 60);
    EXPECT_LE(step.frames, 2);
    frames += step.frames;
    acc = step.accumulator;
  }
  EXPECT_NEAR(frames, 60, 1);
}

TEST(FrameClock, TimeGoingBackwardsRunsNothing) {
  for (double dt : {-1.0, -0.001, std::nan(""), 0.0}) {
    const rt::ClockStep step = rt::advanceClock(0, dt);
    EXPECT_EQ(step.frames, 0);
    EXPECT_EQ(step.accumulator, 0);
  }
}

// A loop without vsync sleeps for secondsUntilNextFrame() and wakes with a
// frame due each time, at 60 a second.
TEST(FrameClock, SleepingUntilTheNextFrameWakesOncePerFrame) {
  double acc = 0, t = 0;
  int frames = 0, wakes = 0;
  while (t < 10) {
    const double sleep = rt::secondsUntilNextFrame(acc);
    ASSERT_GE(sleep, 0);
    ASSERT_LE(sleep, rt::kLogicFrameSeconds + 1e-12);
    t += sleep;
    const rt::ClockStep step = rt::advanceClock(acc, sleep);
    ASSERT_EQ(step.frames, 1) << "woke for nothing at " << t;
    frames += step.frames;
    acc = step.accumulator;
    ++wakes;
  }
  EXPECT_NEAR(frames, 600, 1);
  EXPECT_EQ(frames, wakes);
}

}  // namespace
