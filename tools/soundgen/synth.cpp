/*
 * Turns note names, seeds and times into samples at kSampleRate. Noise, Phase and the two filters
 * carry state from one call to the next, so each instance serves a single signal and is stepped
 * once per sample, in order. Envelope levels depend on their arguments alone. Buffers are then
 * layered, faded and scaled in place, with float headroom above 1 until the level is set.
 */
#include "synth.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace soundgen {

std::size_t samplesIn(double seconds) {
  // Rounds because a product such as 0.01 * 44100 may land a hair under 441, and truncating would
  // drop a sample.
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double midiOf(std::string_view name) {
  static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto bad = [&] { return std::invalid_argument("not a note: '" + std::string(name) + "'"); };
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
  int midi = kSteps[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#' || name[i] == 'b') midi += name[i++] == '#' ? 1 : -1;
  // After an accidental i is 2, so "C#" fails the length test before name[2] is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw bad();
  // Octaves start at C: "Bb4" is 11 - 1 + 12 * 5 = 70, and "Cb4" gives 59.
  return midi + 12 * (name[i] - '0' + 1);
}

double hzOf(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// The multiplier is odd, so different seeds reach different sums modulo 2^64.
Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  if (state_ == 0) state_ = 1;  // xorshift never leaves zero
}

double Noise::uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t out = state_ * 0x2545F4914F6CDD1Dull;
  // A double holds 53 bits exactly, so the largest result stays below 1 instead of rounding up to
  // it.
  return static_cast<double>(out >> 11) * (1.0 / 9007199254740992.0);  // 53 bits
}

double Noise::white() { return uniform() * 2 - 1; }

double Phase::advance(double hz) {
  const double theta = cycles_ * kTwoPi;
  cycles_ += hz / kSampleRate;
  // Dropping whole cycles keeps precision in long sounds and leaves every harmonic's sine
  // unchanged; floor also handles negative hz.
  cycles_ -= std::floor(cycles_);
  return theta;
}

double harmonics(double theta, const double* amps, int count) {
  if (count <= 0) return 0;
  const double twoCos = 2 * std::cos(theta);
  double before = 0;
  double current = std::sin(theta);
  double sum = amps[0] * current;
  for (int n = 1; n < count; ++n) {
    // sin((n+1)θ) = 2cos(θ)sin(nθ) - sin((n-1)θ), starting from sin(0) = 0. At θ = π/2 the terms
    // run 1, 0, -1.
    const double next = twoCos * current - before;
    before = current;
    current = next;
    sum += amps[n] * current;
  }
  return sum;
}

int harmonicsBelowTop(double hz, int wanted) {
  constexpr double kTop = 18000;
  if (hz <= 0) return 0;
  // 440 Hz leaves room for 40, so wanted = 12 stays 12; above 18 kHz the result is 0 and
  // harmonics() returns silence.
  return std::clamp(static_cast<int>(kTop / hz), 0, wanted);
}

double smooth(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(kPi * x);
}

double Adsr::at(double t, double held) const {
  if (t < 0) return 0;
  const auto beforeRelease = [this](double u) {
    if (u < attack) return smooth(u / attack);
    // Exponential towards the sustain level: about 99% of the way after `decay`.
    return sustain + (1 - sustain) * std::exp(-5 * (u - attack) / std::max(decay, 1e-6));
  };
  if (t <= held) return beforeRelease(t);
  // Release scales the level reached at `held`, so a note let go halfway through its attack falls
  // from 0.5 without a jump.
  return beforeRelease(held) * (1 - smooth((t - held) / std::max(release, 1e-6)));
}

namespace {

struct Rbj {
  double cosW;
  double alpha;
};

Rbj rbj(double hz, double q) {
  // The cap keeps w below π, where sin(w), and with it alpha, is still positive.
  const double w = kTwoPi * std::min(hz, 0.45 * kSampleRate) / kSampleRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::lowpass(double hz, double q) {
  const Rbj r = rbj(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = (1 - r.cosW) / 2 / a0;
  f.b1_ = (1 - r.cosW) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * r.cosW / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::highpass(double hz, double q) {
  const Rbj r = rbj(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = (1 + r.cosW) / 2 / a0;
  f.b1_ = -(1 + r.cosW) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * r.cosW / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::bandpass(double hz, double q) {
  const Rbj r = rbj(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  f.b0_ = r.alpha / a0;
  f.b1_ = 0;
  f.b2_ = -r.alpha / a0;
  f.a1_ = -2 * r.cosW / a0;
  f.a2_ = (1 - r.alpha) / a0;
  return f;
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Older values shift first; storing x before this would put it in both delays.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

Svf::Out Svf::process(double x, double hz, double q) {
  // tan grows without bound towards half the sample rate, hence the upper clamp.
  const double g = std::tan(kPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate);
  const double k = 1 / q;
  const double a1 = 1 / (1 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - s2_;
  const double v1 = a1 * s1_ + a2 * v3;
  const double v2 = s2_ + a2 * s1_ + a3 * v3;
  // Trapezoidal integrator update: the next state mirrors the old one around the output.
  s1_ = 2 * v1 - s1_;
  s2_ = 2 * v2 - s2_;
  return {v2, v1, x - k * v1 - v2};
}

void mixInto(Samples& dst, const Samples& src, std::size_t at, double gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
  // Capped at the buffer length; in a short sound the two fades may overlap and multiply.
  const std::size_t in = std::min(samplesIn(inSeconds), s.size());
  const std::size_t out = std::min(samplesIn(outSeconds), s.size());
  for (std::size_t i = 0; i < in; ++i)
    s[i] *= static_cast<float>(smooth(static_cast<double>(i) / in));
  for (std::size_t i = 0; i < out; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(smooth(static_cast<double>(i) / out));
}

double peakOf(const Samples& s) {
  double peak = 0;
  for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  return peak;
}

void normalise(Samples& s, double peakDb) {
  const double peak = peakOf(s);
  if (peak <= 0) return;
  const double gain = dbToGain(peakDb) / peak;
  for (float& v : s) v = static_cast<float>(v * gain);
}

void normalise(Stereo& s, double peakDb) {
  const double peak = std::max(peakOf(s.left), peakOf(s.right));
  if (peak <= 0) return;
  // One gain for both sides preserves the stereo balance.
  const double gain = dbToGain(peakDb) / peak;
  for (float& v : s.left) v = static_cast<float>(v * gain);
  for (float& v : s.right) v = static_cast<float>(v * gain);
}

}  // namespace soundgen
