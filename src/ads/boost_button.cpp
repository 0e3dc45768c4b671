/*
 * Times a boost button's pulse, offers the rewarded video at a tap and raises the sound flags. A
 * derived button hands its timers to pulse first and handles those it refuses.
 */
#include "ads/boost_button.h"

#include "ads/ad_controller.h"
#include "game/audio_controller.h"

namespace game {

namespace {

constexpr int kPulseDelay = 180;
constexpr int kPulseFrames = 5;
constexpr double kPulseGrowth = 0.1;

}  // namespace

BoostButton::BoostButton(Game& game, rt::KindId kind) : GameEntity(game, kind) {}

void BoostButton::onSceneStart() { setTimer(kPulse, kPulseDelay); }

bool BoostButton::pulse(int timer) {
  if (timer == kPulse) {
    scaleX += kPulseGrowth;
    scaleY += kPulseGrowth;
    // Growth at frame 180 ends at frame 185; nothing here arms kPulse again, so it runs once per
    // scene start.
    setTimer(kPulseEnd, kPulseFrames);
    frame = 0;
    frameSpeed = 0;
    return true;
  }
  if (timer == kPulseEnd) {
    scaleX = scaleY = 1;
    return true;
  }
  return false;
}

void BoostButton::offerRewardedVideo() {
  if (AdController* a = ads(); a && a->rewarded_loaded == 1) {
    game.world.ads().showRewarded();
    // Lowered at once, so another tap asks for no video until the flag is raised again.
    a->rewarded_loaded = 0;
  }
  tapSound();
}

void BoostButton::tapSound() {
  playSound = SoundFlag::kRaised;
  audioController(game);
}

void BoostButton::grantSound() {
  playSound2 = SoundFlag::kRaised;
  audioController(game);
}

AdController* BoostButton::ads() const { return adController(game); }

void BoostButton::fields(FieldVisitor& v) {
  v("count", count);
  v("playSound", playSound);
  v("playSound2", playSound2);
}

}  // namespace game
