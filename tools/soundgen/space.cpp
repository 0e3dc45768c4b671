/*
 * Effects that take one mono sample and return a left and a right one, keeping their past in
 * circular delay lines. That state carries over between calls, so samples must go in order, and a
 * second pass over a loop hears the tail of the first. inRoom folds the reverb back to mono for
 * one-shot sounds.
 */
#include "space.h"

namespace soundgen {

namespace {

// Freeverb's tunings at 44.1 kHz: mutually prime lengths so the combs'
// echoes never line up into a metallic ring.
constexpr std::array<std::size_t, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllpassLengths{556, 441, 341, 225};
constexpr std::size_t kRightSpread = 23;
constexpr double kInputGain = 0.015;  // eight combs in parallel add up quickly

}  // namespace

// The lowpass sits inside the feedback path, so with damping above 0 the highs lose a little on
// each trip round the line and die before the lows.
double Reverb::Comb::process(double in, double feedback, double damping) {
  const double out = line[pos];
  store = out * (1 - damping) + store * damping;
  line[pos] = static_cast<float>(in + store * feedback);
  if (++pos == line.size()) pos = 0;
  return out;
}

double Reverb::Allpass::process(double in) {
  const double delayed = line[pos];
  line[pos] = static_cast<float>(in + delayed * 0.5);
  if (++pos == line.size()) pos = 0;
  return delayed - in;
}

double Reverb::Side::process(double in, double feedback, double damping) {
  double sum = 0;
  for (Comb& c : combs) sum += c.process(in, feedback, damping);
  for (Allpass& a : allpasses) sum = a.process(sum);
  return sum;
}

// Feedback stays under 1 for sizes 0..1, so the tail dies away: size 0 gives 0.7, size 1 gives
// 0.98.
Reverb::Reverb(double size, double damping)
    : feedback_(0.7 + 0.28 * size), damping_(0.4 * damping) {
  for (std::size_t i = 0; i < kCombLengths.size(); ++i) {
    left_.combs[i].line.assign(kCombLengths[i], 0.0f);
    right_.combs[i].line.assign(kCombLengths[i] + kRightSpread, 0.0f);
  }
  for (std::size_t i = 0; i < kAllpassLengths.size(); ++i) {
    left_.allpasses[i].line.assign(kAllpassLengths[i], 0.0f);
    right_.allpasses[i].line.assign(kAllpassLengths[i] + kRightSpread, 0.0f);
  }
}

std::pair<double, double> Reverb::process(double in) {
  const double x = in * kInputGain;
  return {left_.process(x, feedback_, damping_), right_.process(x, feedback_, damping_)};
}

PingPong::PingPong(double seconds, double feedback, double toneHz)
    : left_(samplesIn(seconds), 0.0f),
      right_(samplesIn(seconds), 0.0f),
      feedback_(feedback),
      tone_(std::exp(-kTwoPi * toneHz / kSampleRate)) {}

std::pair<double, double> PingPong::process(double in) {
  const double l = left_[pos_];
  const double r = right_[pos_];
  // Only the returning echo is darkened, so each bounce loses a little top.
  dark_ = r * (1 - tone_) + dark_ * tone_;
  // Input enters the left line only, and the right line is fed by what leaves the left. With a
  // 0.45 s delay a click sounds left at 0.45, right at 0.9 and left again at 1.35.
  left_[pos_] = static_cast<float>(in + dark_ * feedback_);
  right_[pos_] = static_cast<float>(l);
  if (++pos_ == left_.size()) pos_ = 0;
  return {l, r};
}

Samples inRoom(const Samples& dry, double wet, double tailSeconds, double size) {
  Samples out = dry;
  // The added zeros feed the room silence, which lets its tail sound on after the dry sound ends.
  out.resize(dry.size() + samplesIn(tailSeconds), 0.0f);
  Reverb room(size, 0.5);
  for (float& v : out) {
    const auto [l, r] = room.process(v);
    v = static_cast<float>(v + wet * 0.5 * (l + r));
  }
  return out;
}

}  // namespace soundgen
