// The synthesizer's building blocks: sample buffers, seeded noise, additive
// oscillators, envelopes and filters. Everything is plain arithmetic on
// doubles so the same build writes the same sounds on every machine.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Samples = std::vector<float>;

struct Stereo {
  Samples left;
  Samples right;
};

std::size_t samplesIn(double seconds);
inline double secondsAt(std::size_t i) { return static_cast<double>(i) / kSampleRate; }
// MIDI numbering: 69 is A4 at 440 Hz, 60 is middle C.
double hzOf(double midiNote);
// A note name as MIDI: "C4" is 60, "F#3" 54, "Bb4" 70. Throws on anything else.
double midiOf(std::string_view name);
inline double hzOfNote(std::string_view name) { return hzOf(midiOf(name)); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// White noise from xorshift64*: the standard library's distributions may
// differ between implementations, this does not.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);
  double uniform();  // [0, 1)
  double white();    // [-1, 1)

 private:
  std::uint64_t state_;
};

// A phase in cycles that follows a frequency changing every sample, so
// glides and vibrato never jump.
class Phase {
 public:
  explicit Phase(double start = 0) : cycles_(start) {}
  // The phase for this sample, in radians; then moves on by hz.
  double advance(double hz);

 private:
  double cycles_;
};

// Sum of amps[n-1] * sin(n * theta) for n = 1..count. A Chebyshev recurrence
// gives every harmonic from one sin and one cos, which keeps the many-voiced
// pads and brass cheap.
double harmonics(double theta, const double* amps, int count);
// How many harmonics of hz stay under the hearing range's top, so bright
// notes never fold back as aliases.
int harmonicsBelowTop(double hz, int wanted);

// Attack, decay, sustain, release, in seconds and a level. Attacks and
// releases are raised-cosine shaped: a linear ramp's corners can be heard.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.2;
  // The level t seconds after the note began, held for `held` seconds.
  double at(double t, double held) const;
};

// Exponential decay reaching -60 dB after t60 seconds.
inline double decay60(double t, double t60) { return std::exp(-6.907755 * t / t60); }
// 0 to 1 over [0, 1] along a raised cosine; clamped outside.
double smooth(double x);

// Robert Bristow-Johnson's biquads, for fixed filters on noise.
class Biquad {
 public:
  static Biquad lowpass(double hz, double q);
  static Biquad highpass(double hz, double q);
  static Biquad bandpass(double hz, double q);  // 0 dB at the centre
  double process(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A state-variable filter (topology-preserving form) whose cutoff may move
// every sample without blowing up: for swept whooshes and frost.
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };
  Out process(double x, double hz, double q);

 private:
  double s1_ = 0, s2_ = 0;
};

// fn(t) for every sample of `seconds`, t in seconds: the shape of almost
// every sound here, written as a function of time.
template <class Fn>
Samples render(double seconds, Fn fn) {
  Samples out(samplesIn(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(fn(secondsAt(i)));
  return out;
}

// Adds src into dst from sample `at` on, growing dst if needed.
void mixInto(Samples& dst, const Samples& src, std::size_t at, double gain = 1);
inline void mixInto(Samples& dst, const Samples& src, double atSeconds, double gain = 1) {
  mixInto(dst, src, samplesIn(atSeconds), gain);
}
// Short raised-cosine fades so a sound starts and ends at silence.
void fadeEdges(Samples& s, double inSeconds, double outSeconds);
double peakOf(const Samples& s);
// Scales so the loudest sample sits at peakDb (dBFS).
void normalise(Samples& s, double peakDb);
void normalise(Stereo& s, double peakDb);

}  // namespace soundgen
