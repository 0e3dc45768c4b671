// The ice: a circle freezing and the ice breaking. Glass partials (a free
// bar's inharmonic modes) make both sound cold rather than sweet.
#include <cmath>
#include <initializer_list>

#include "effects.h"
#include "instruments.h"
#include "space.h"

namespace soundgen {

namespace {

// Frost: noise in a band that slides down from the top, the hiss of ice
// creeping across.
Samples frost(double seconds) {
  Noise noise(23);
  Svf band;
  return render(seconds, [&](double t) {
    const double u = t / seconds;
    const double hz = 9000 * std::pow(2500.0 / 9000, u);
    const double env = smooth(t / 0.05) * (1 - smooth((t - 0.3) / (seconds - 0.3)));
    return env * band.process(noise.white(), hz, 1.5).band;
  });
}

// A crack: a burst of bright noise and the ring of a few stiff glass modes.
Samples crack(std::uint64_t seed) {
  Noise noise(seed);
  Biquad bright = Biquad::highpass(1500, 0.7);
  Biquad notHarsh = Biquad::lowpass(10000, 0.7);
  static constexpr double kModes[4] = {2300, 3650, 5100, 6900};
  static constexpr double kRing[4] = {0.08, 0.06, 0.04, 0.03};
  return render(0.25, [&](double t) {
    double y = std::exp(-t / 0.012) * notHarsh.process(bright.process(noise.white()));
    for (int m = 0; m < 4; ++m)
      y += 0.3 * std::exp(-t / kRing[m]) * std::sin(kTwoPi * kModes[m] * t);
    return smooth(t / 0.0003) * y;
  });
}

}  // namespace

Samples iceBegin() {
  // Crystals fall down a diminished chord, an eerie, wintry shape, into frost.
  Samples out;
  double at = 0;
  double velocity = 0.7;
  for (const char* n : {"C8", "A7", "F#7", "D#7", "C7", "A6", "F#6", "D#6", "C6"}) {
    mixInto(out, glass(hzOfNote(n), 0.7, velocity), at, 0.5);
    at += 0.06;
    velocity *= 0.95;
  }
  mixInto(out, frost(1.1), 0.0, 0.15);
  mixInto(out, glass(hzOfNote("C6"), 1.0, 0.5), at, 0.35);
  return finished(inRoom(out, 0.35, 0.4));
}

Samples iceEnd() {
  Samples out = crack(29);
  mixInto(out, crack(31), 0.03, 0.5);
  // Shards: high pings falling thick at first and thinning out, the later
  // the quieter, at seeded random moments and pitches.
  static constexpr const char* kShards[8] = {"C7", "D7", "E7", "G7", "A7", "C8", "D8", "E8"};
  Noise chance(37);
  for (int i = 0; i < 16; ++i) {
    const double when = 0.05 + 0.75 * std::pow(chance.uniform(), 1.5);
    const double pitch = hzOfNote(kShards[static_cast<int>(chance.uniform() * 8)]);
    const double velocity = 0.1 + 0.6 * (1 - when);
    mixInto(out, glass(pitch, 0.15 + 0.2 * chance.uniform(), velocity), when, 0.4);
  }
  return finished(inRoom(out, 0.25, 0.35));
}

}  // namespace soundgen
