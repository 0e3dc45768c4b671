// The bot's finger: turns a player's choices into taps on the canvas, one
// tap per decision, as a person plays. It waits for the piece to land or
// come back, for the board to calm down, for an ad card's video to run
// before closing it, and asks for the boosts when they are worth a video.
#pragma once

#include "players.h"
#include "runtime/input.h"

namespace bots {

// What the finger asked the ads for, and was paid.
struct BoostCounts {
  int extraTries = 0, skips = 0, thaws = 0;
  int total() const { return extraTries + skips + thaws; }
};

class Finger {
 public:
  Finger(Player& player, bool boosts, Rng& rng) : player_(player), boosts_(boosts), rng_(rng) {}

  // This frame's input, from what the player sees before it runs.
  rt::FrameInput act(const Sight& s);
  const BoostCounts& boosts() const { return paid_; }
  // The player's choices so far, and the time it took to think them over.
  int choices() const { return choices_; }
  double thinkSeconds() const { return thinkSeconds_; }

  // Frames a pause menu may stay open before the finger resumes play: long
  // enough for whoever opened it to act first.
  static constexpr int kPatience = 400;
  // Frames a boost may wait for its video to load before the piece is
  // played without it.
  static constexpr int kVideoWait = 300;
  // Frames between a piece coming to rest and the tap that sends it.
  static constexpr int kReaction = 4;

 private:
  enum class Boost { kNone = 0, kExtraTry = 1, kSkip = 2, kThaw = 3 };
  rt::FrameInput play(const Sight& s);
  Boost wantedBoost(const Sight& s) const;
  rt::FrameInput tap(Spot at, int thenWait);

  Player& player_;
  bool boosts_;
  Rng& rng_;
  int wait_ = 0;         // frames before the next decision
  int waited_ = 0;       // frames the piece has waited, ready to be played
  int pausedFor_ = 0;    // frames the pause menu has been open
  int videoWaited_ = 0;  // frames waited for a video to load
  Boost asked_ = Boost::kNone;
  bool watched_ = false;                   // the asked video's card was closed after it ran
  int grantWait_ = 0;                      // frames left for the asked boost to be granted
  int triesBefore_ = 0, skipsBefore_ = 0;  // the buttons' counts when asked
  static constexpr int kGrantWait = 90;
  BoostCounts paid_;
  int choices_ = 0;
  double thinkSeconds_ = 0;
};

// A tap at a point: finger down, tap, finger up, in one frame.
rt::FrameInput tapAt(Spot at);

// The level is over: its end menu is up, or all that is left of it are its
// buttons (restart, home) over a board that takes no tap.
bool levelOver(const Sight& s);

}  // namespace bots
