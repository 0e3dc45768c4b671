// What else happens to a phone while someone plays: the pause menu opened
// and closed, restarts, the back key, the app sent to the background, stray
// taps, the boost buttons pressed at odd moments, and the ad network's
// events at any time (loads, failures, videos closed early, rewards while
// paused). It also answers the end menus, so a run goes on level after
// level. Seeded, so a run that breaks a rule can be played again.
#pragma once

#include <cstdint>
#include <vector>

#include "finger.h"
#include "runtime/ad_service.h"
#include "runtime/input.h"

namespace bots {

class Chaos {
 public:
  // `scripted`: the service whose events it makes up; nullptr for a
  // service with a will of its own.
  Chaos(Rng& rng, rt::ScriptedAdService* scripted) : rng_(rng), scripted_(scripted) {}

  // Adds its doings to the finger's input for the frame about to run.
  void disturb(const Sight& s, rt::FrameInput& in);

 private:
  struct Pending {
    std::int64_t due;
    rt::AdEventType type;
  };
  bool chance(double p);
  int between(int lo, int hi);
  void answerEndMenu(const Sight& s, rt::FrameInput& in);
  void answerPauseMenu(const Sight& s, rt::FrameInput& in);
  void strayInput(const Sight& s, rt::FrameInput& in);
  void adNetwork(const Sight& s);
  void later(int frames, rt::AdEventType type);
  static void addTap(rt::FrameInput& in, Spot at);

  Rng& rng_;
  rt::ScriptedAdService* scripted_;
  std::int64_t now_ = 0;
  int menuWait_ = -1;  // frames before it answers the menu on screen
  int rewardedShows_ = 0, interstitialShows_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace bots
