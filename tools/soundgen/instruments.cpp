#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {

constexpr int kMaxHarmonics = 24;

// A note's samples, with the very end faded: a decay may still be a hair
// above silence there.
template <class Fn>
Samples note(double seconds, Fn fn) {
  Samples out = render(seconds, fn);
  fadeEdges(out, 0, 0.006);
  return out;
}

// A released note is let go over `release` seconds.
double releaseGain(double t, double held, double release) {
  return t <= held ? 1 : 1 - smooth((t - held) / release);
}

}  // namespace

Samples bell(double hz, double t60, double velocity) {
  const double modHz = hz * 3.5;
  // Bells above 1 kHz get less modulation: their upper sidebands would pass
  // the top of the range and fold back as alias whistles.
  const double depth = (0.6 + 1.6 * velocity) * std::min(1.0, std::pow(1000 / hz, 2));
  return note(t60, [=](double t) {
    const double index = depth * std::exp(-t / 0.12);
    const double mod = index * std::sin(kTwoPi * modHz * t);
    const double tone = std::sin(kTwoPi * hz * t + mod);
    return velocity * smooth(t / 0.0015) * decay60(t, t60) * tone;
  });
}

Samples glass(double hz, double t60, double velocity) {
  static constexpr std::array<double, 4> kRatios{1, 2.756, 5.404, 8.933};
  static constexpr std::array<double, 4> kAmps{1, 0.5, 0.28, 0.14};
  return note(t60, [=](double t) {
    double sum = 0;
    for (std::size_t k = 0; k < kRatios.size(); ++k) {
      if (hz * kRatios[k] > 18000) break;
      sum += kAmps[k] * decay60(t, t60 / std::pow(kRatios[k], 0.7)) *
             std::sin(kTwoPi * hz * kRatios[k] * t);
    }
    return velocity * smooth(t / 0.0015) * sum / 1.6;
  });
}

Samples marimba(double hz, double velocity) {
  const double ring = std::clamp(1.4 - hz / 1500, 0.35, 1.2);
  const bool knock = hz * 9.2 < 18000;
  return note(ring, [=](double t) {
    double y = decay60(t, ring) * std::sin(kTwoPi * hz * t);
    y += 0.3 * velocity * decay60(t, 0.22) * std::sin(kTwoPi * hz * 3.93 * t);
    if (knock) y += 0.08 * velocity * decay60(t, 0.025) * std::sin(kTwoPi * hz * 9.2 * t);
    return velocity * smooth(t / 0.001) * y / 1.2;
  });
}

Samples pluck(double hz, double held, double velocity, double brightness) {
  const int count = harmonicsBelowTop(hz, 20);
  const double t60 = std::clamp(2.5 * std::sqrt(220 / hz), 0.4, 3.0);
  constexpr double kPluckPoint = 0.18;  // near the bridge: a warm, round pluck
  std::array<double, kMaxHarmonics> amp{};
  std::array<double, kMaxHarmonics> fall{};
  for (int n = 1; n <= count; ++n) {
    amp[n - 1] = std::fabs(std::sin(n * kPi * kPluckPoint)) / std::pow(n, 1.3) *
                 std::exp(-(n - 1) * (1 - brightness) * 0.6);
    // Higher harmonics ring for a shorter time, as on a real string.
    fall[n - 1] = std::exp(-6.907755 / (t60 / (1 + 0.35 * (n - 1)) * kSampleRate));
  }
  constexpr double kDamp = 0.1;
  return note(std::min(held, t60) + kDamp + 0.02, [&](double t) {
    const double y = harmonics(kTwoPi * hz * t, amp.data(), count);
    for (int n = 0; n < count; ++n) amp[n] *= fall[n];
    return velocity * smooth(t / 0.0015) * releaseGain(t, held, kDamp) * y;
  });
}

Samples pad(double hz, double held, double velocity) {
  static constexpr std::array<double, 3> kCents{-7, 0, 7};
  static constexpr std::array<double, 3> kStarts{0.0, 0.33, 0.67};
  const int count = harmonicsBelowTop(hz * 1.01, 8);
  std::array<double, kMaxHarmonics> amp{};
  for (int n = 1; n <= count; ++n) amp[n - 1] = std::exp(-(n - 1) / 2.5) / n;
  const Adsr env{0.3, 0.6, 0.8, 0.7};
  std::array<Phase, 3> voices{Phase(kStarts[0]), Phase(kStarts[1]), Phase(kStarts[2])};
  std::array<double, 3> detuned{};
  for (std::size_t v = 0; v < voices.size(); ++v) detuned[v] = hz * std::pow(2.0, kCents[v] / 1200);
  return note(held + env.release, [&](double t) {
    double sum = 0;
    for (std::size_t v = 0; v < voices.size(); ++v)
      sum += harmonics(voices[v].advance(detuned[v]), amp.data(), count);
    return velocity * env.at(t, held) * sum / 3;
  });
}

Samples bass(double hz, double held, double velocity) {
  const Adsr env{0.004, 0.3, 0.6, 0.08};
  return note(held + env.release, [=](double t) {
    const double amps[3] = {1, 0.35 * std::exp(-t / 0.15), 0.15 * std::exp(-t / 0.08)};
    return velocity * env.at(t, held) * harmonics(kTwoPi * hz * t, amps, 3);
  });
}

Samples flute(double hz, double held, double velocity) {
  static constexpr double kAmps[5] = {1, 0.3, 0.12, 0.05, 0.02};
  const int count = harmonicsBelowTop(hz, 5);
  const Adsr env{0.025, 0.15, 0.85, 0.09};
  Phase phase;
  Noise noise(static_cast<std::uint64_t>(hz * 1000));
  Biquad breathBand = Biquad::bandpass(hz * 2, 1.5);
  return note(held + env.release, [&](double t) {
    // Vibrato only on notes held long enough to hear it bloom.
    const double depth = 0.004 * smooth((t - 0.12) / 0.25);
    const double f = hz * (1 + depth * std::sin(kTwoPi * 5.3 * t));
    const double level = env.at(t, held);
    const double breath = breathBand.process(noise.white()) * (0.05 + 0.15 * std::exp(-t / 0.02));
    return velocity * level * (harmonics(phase.advance(f), kAmps, count) + breath);
  });
}

Samples chip(double hz, double held, double velocity) {
  const int count = harmonicsBelowTop(hz, 12);
  std::array<double, kMaxHarmonics> amp{};
  // Odd harmonics make the square's hollow toy sound; steeper than 1/n so it
  // stays soft, with a trace of evens for warmth.
  for (int n = 1; n <= count; ++n) amp[n - 1] = n % 2 ? 1 / std::pow(n, 1.6) : 0.08 / n;
  const Adsr env{0.003, 0.12, 0.55, 0.06};
  return note(held + env.release, [&](double t) {
    return velocity * env.at(t, held) * harmonics(kTwoPi * hz * t, amp.data(), count);
  });
}

namespace {

// Where a brass phrase is at time t: the note, its start, and the note before.
struct PhrasePoint {
  std::size_t note = 0;
  double start = 0;
};

PhrasePoint pointAt(const std::vector<BrassNote>& notes, double t) {
  PhrasePoint p;
  while (p.note + 1 < notes.size() && t >= p.start + notes[p.note].seconds) {
    p.start += notes[p.note].seconds;
    ++p.note;
  }
  return p;
}

}  // namespace

Samples brass(const std::vector<BrassNote>& notes, const BrassStyle& style) {
  double total = 0;
  for (const BrassNote& n : notes) total += n.seconds;
  constexpr double kRelease = 0.12;
  constexpr double kTongue = 0.03;  // the small dip where one note hands over to the next
  const double toneLag = 1 - std::exp(-1 / (0.012 * kSampleRate));
  Phase phase;
  std::array<double, kMaxHarmonics> amp{};
  double bright = 0;
  return note(total + kRelease, [&](double t) {
    const PhrasePoint p = pointAt(notes, t);
    const BrassNote& cur = notes[p.note];
    const BrassNote& prev = notes[p.note == 0 ? 0 : p.note - 1];
    const double in = t - p.start;
    // Pitch: a scoop up into the first note, a glide into the others.
    double midi = p.note == 0 ? cur.midi - 0.6 * (1 - smooth(in / 0.06))
                              : prev.midi + (cur.midi - prev.midi) * smooth(in / style.glide);
    midi += style.vibrato * smooth((in - 0.2) / 0.3) * std::sin(kTwoPi * 5.2 * t);
    const double hz = hzOf(midi);

    const double velocity = prev.velocity + (cur.velocity - prev.velocity) * smooth(in / kTongue);
    const double tongue = p.note == 0 ? 1 : 1 - 0.3 * (1 - smooth(in / kTongue));
    const double before = p.note + 1 < notes.size() ? p.start + cur.seconds - t : 1;
    const double nextTongue = 1 - 0.3 * (1 - smooth(before / kTongue));
    const double level = smooth(t / 0.03) * releaseGain(t, total, kRelease) * tongue * nextTongue;

    // Brass gets brighter as it blooms; a plunger wah opens on each note.
    // Both restart with every note, so the tone follows them through a short
    // lag: a jump in the harmonics' levels would be heard as a click.
    const double wahShape = 0.25 + 0.75 * smooth(in / std::min(0.25, cur.seconds * 0.7));
    const double target = style.brightness * (0.55 + 0.45 * smooth(in / 0.08)) *
                          ((1 - style.wah) + style.wah * wahShape);
    bright = t == 0 ? target : bright + (target - bright) * toneLag;
    const int count = harmonicsBelowTop(hz, 16);
    for (int n = 1; n <= count; ++n) amp[n - 1] = std::exp(-(n - 1) / (0.8 + 6 * bright)) / n;
    return velocity * level * harmonics(phase.advance(hz), amp.data(), count) / 1.4;
  });
}

Samples kick(double velocity) {
  Phase phase;
  return note(0.45, [&](double t) {
    const double hz = 48 + 100 * std::exp(-t / 0.035);  // the thump is the falling pitch
    return velocity * smooth(t / 0.002) * std::exp(-t / 0.14) * std::sin(phase.advance(hz));
  });
}

Samples clap(double velocity, std::uint64_t seed) {
  Noise noise(seed);
  Biquad band = Biquad::bandpass(1500, 1.0);
  Biquad soft = Biquad::lowpass(5000, 0.7);  // a soft snap, not a hiss
  // Three quick slaps and a short tail: hands never meet all at once.
  return note(0.3, [&](double t) {
    double env = 0;
    for (double at : {0.0, 0.009, 0.018})
      if (t >= at) env = std::max(env, std::exp(-(t - at) / (at < 0.018 ? 0.004 : 0.07)));
    return velocity * smooth(t / 0.0008) * env * 2.5 * soft.process(band.process(noise.white()));
  });
}

Samples shaker(double velocity, std::uint64_t seed) {
  Noise noise(seed);
  Biquad band = Biquad::bandpass(5500, 1.5);
  return note(0.15, [&](double t) {
    const double env = smooth(t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.03);
    return velocity * env * 2 * band.process(noise.white());
  });
}

}  // namespace soundgen
