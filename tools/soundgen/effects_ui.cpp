// Buttons, taps, the rebound and the hand: the sounds the player hears most,
// so they are short and soft-edged.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "effects.h"
#include "instruments.h"
#include "space.h"

namespace soundgen {

namespace {

// The RMS of the loudest 50 ms: close to how loud a short sound seems.
double loudness(const Samples& s) {
  const std::size_t window = samplesIn(0.05);
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
    loudest = std::max(loudest, sum);
  }
  // A sound shorter than the window counts as padded with silence.
  return std::sqrt(loudest / static_cast<double>(window));
}

}  // namespace

Samples finished(Samples s, double peakDb) {
  fadeEdges(s, 0.0015, 0.02);
  normalise(s, peakDb);
  // A dense, sustained sound at the common peak would stand out from the
  // sparkly ones; those are turned down to the same loudness.
  constexpr double kLoudest = -11;
  const double level = loudness(s);
  if (level > dbToGain(kLoudest)) {
    const double gain = dbToGain(kLoudest) / level;
    for (float& v : s) v = static_cast<float>(v * gain);
  }
  return s;
}

Samples levelButtonPressed() {
  // A cork-like pop: a sine whose pitch leaps up as it dies away.
  Phase phase;
  Samples out = render(0.06, [&](double t) {
    const double hz = 350 + 1100 * (1 - std::exp(-t / 0.012));
    return 0.9 * smooth(t / 0.001) * std::exp(-t / 0.018) * std::sin(phase.advance(hz));
  });
  // Then a C major triad rising on small bells.
  double at = 0.035;
  for (const char* n : {"C6", "E6", "G6"}) {
    mixInto(out, bell(hzOfNote(n), 0.55, 0.6), at, 0.45);
    at += 0.05;
  }
  mixInto(out, bell(hzOfNote("C7"), 0.6, 0.4), at, 0.25);
  return finished(inRoom(out, 0.25, 0.25));
}

Samples inGameMenuButtons() {
  // A blip that bends up a little, like a soft bubble: friendly, not a beep.
  Phase phase;
  return finished(render(0.12, [&](double t) {
    const double theta = phase.advance(620 * (1 + 0.35 * smooth(t / 0.05)));
    return smooth(t / 0.002) * std::exp(-t / 0.03) * (std::sin(theta) + 0.2 * std::sin(2 * theta));
  }));
}

Samples touchClick() {
  // A small wooden block: three damped modes, no noise hiss, nothing above
  // 5 kHz. It plays on every tap, so it also sits lower than the others.
  Noise noise(3);
  Biquad knock = Biquad::bandpass(3000, 1.2);
  return finished(
      render(0.05,
             [&](double t) {
               const double body = std::exp(-t / 0.006) * std::sin(kTwoPi * 1150 * t) +
                                   0.5 * std::exp(-t / 0.003) * std::sin(kTwoPi * 2750 * t) +
                                   0.2 * std::exp(-t / 0.0015) * std::sin(kTwoPi * 4400 * t);
               const double tap = 0.3 * std::exp(-t / 0.001) * knock.process(noise.white());
               return smooth(t / 0.0004) * (body + tap);
             }),
      -6);
}

Samples wrongPart() {
  // A spring's boing: the pitch slides down an octave while it wobbles, the
  // wobble settling as the spring comes to rest. Odd harmonics give it a
  // reedy buzz; only five of them, so it stays round.
  static constexpr double kAmps[5] = {1, 0.25, 0.3, 0.08, 0.12};
  Phase phase;
  return finished(render(0.5, [&](double t) {
    const double centre = 330 * std::pow(0.5, t / 0.4);
    const double wobble = 1 + 0.09 * std::exp(-t / 0.15) * std::sin(kTwoPi * 14 * t);
    const double env = smooth(t / 0.006) * (1 - smooth((t - 0.3) / 0.18));
    return env * harmonics(phase.advance(centre * wobble), kAmps, 5);
  }));
}

Samples hand() {
  // The swipe: noise through a band that sweeps up and back down, swelling
  // and fading with it, the way air rushes past a quick arm.
  Noise noise(11);
  Svf band;
  Biquad soft = Biquad::lowpass(7000, 0.7);
  constexpr double kSwipe = 0.32;
  Samples out = render(kSwipe, [&](double t) {
    const double shape = std::sin(kPi * t / kSwipe);
    const double hz = 500 * std::pow(8.0, shape);
    return 0.9 * shape * shape * soft.process(band.process(noise.white(), hz, 1.6).band);
  });
  // The sly part: two pizzicato notes each leaning in from a semitone below,
  // a cartoon burglar's tiptoe.
  struct Pluck {
    double at;
    const char* name;
    double held;
    double velocity;
  };
  for (const Pluck& p : {Pluck{0.22, "G#4", 0.03, 0.5}, Pluck{0.25, "A4", 0.09, 0.8},
                         Pluck{0.40, "D#4", 0.03, 0.5}, Pluck{0.43, "E4", 0.1, 0.8}})
    mixInto(out, pluck(hzOfNote(p.name), p.held, p.velocity, 0.3), p.at, 0.7);
  return finished(inRoom(out, 0.15, 0.2));
}

}  // namespace soundgen
