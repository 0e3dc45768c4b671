// What the two boost buttons share: the pulse 180 frames into the level, the
// offer of a rewarded video at a tap, their count and their sound flags.
#pragma once

#include "game/game.h"

namespace game {

class AdController;

class BoostButton : public GameEntity {
 public:
  BoostButton(Game& game, rt::KindId kind);

  // The pulse, 180 frames into the level.
  enum PulseTimer {
    kPulse = 2,     // the button grows a little
    kPulseEnd = 3,  // back to its size
  };
  static_assert(rt::timerSlotsFit({kPulse, kPulseEnd}));

  void onSceneStart() override;
  void fields(FieldVisitor& v) override;

  int count = 0;                               // boosts granted in this level
  SoundFlag playSound = SoundFlag::kLowered;   // tap sound
  SoundFlag playSound2 = SoundFlag::kLowered;  // grant sound

 protected:
  // Runs the pulse's timers; false for any other timer.
  bool pulse(int timer);
  // At a tap: shows the rewarded video if one is loaded, then the tap sound.
  void offerRewardedVideo();
  // The tap sound or the grant sound, through the sound routine.
  void tapSound();
  void grantSound();
  // The ad controller, whose reward flags the buttons wait for.
  AdController* ads() const;
};

}  // namespace game
