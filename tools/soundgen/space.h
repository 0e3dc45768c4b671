// Room and echo: a small Schroeder-Moorer reverb and a ping-pong delay,
// plus the looped way of running them that keeps the music's seam whole.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "synth.h"

namespace soundgen {

// Eight damped combs and four allpasses a side, the right side's lines a
// little longer than the left's so the room sounds wide. Returns only the
// wet signal.
class Reverb {
 public:
  // size: 0..1, how long the tail rings; damping: 0..1, how fast highs die.
  Reverb(double size, double damping);
  std::pair<double, double> process(double in);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    double store = 0;
    double process(double in, double feedback, double damping);
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t pos = 0;
    double process(double in);
  };
  struct Side {
    std::array<Comb, 8> combs;
    std::array<Allpass, 4> allpasses;
    double process(double in, double feedback, double damping);
  };
  Side left_;
  Side right_;
  double feedback_;
  double damping_;
};

// Echoes that alternate left and right, each a little darker than the last.
class PingPong {
 public:
  PingPong(double seconds, double feedback, double toneHz);
  std::pair<double, double> process(double in);

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  std::size_t pos_ = 0;
  double feedback_;
  double tone_;  // one-pole lowpass coefficient
  double dark_ = 0;
};

// Runs an effect over a loop twice and keeps the second pass: the tail of
// the loop's end is then already ringing in its start, exactly as it will
// when the game plays the loop again, so the seam cannot be heard. Needs a
// tail shorter than the loop.
template <class Effect>
Stereo runLooped(const Samples& loop, Effect& effect) {
  for (float x : loop) effect.process(x);
  Stereo out{Samples(loop.size()), Samples(loop.size())};
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const auto [l, r] = effect.process(loop[i]);
    out.left[i] = static_cast<float>(l);
    out.right[i] = static_cast<float>(r);
  }
  return out;
}

// A one-shot sound in a small room: the dry sound with `wet` of the room
// mixed in, lengthened by tailSeconds for the room to ring out.
Samples inRoom(const Samples& dry, double wet, double tailSeconds, double size = 0.6);

}  // namespace soundgen
