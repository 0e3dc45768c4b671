#include "ads/extra_life_button.h"

#include "ads/ad_controller.h"
#include "game/audio_controller.h"
#include "scoring/game_over.h"
#include "scoring/ice.h"
#include "scoring/tries.h"

namespace game {

namespace {

constexpr int kHighlightFrames = 60;

}  // namespace

void ExtraLifeButton::onCreate() {
  x = kExtraLifeButtonX;
  y = kBoostButtonY;
  setImage("cleanButton");
}

// The ice is its own subsystem; an ice entity in play is all this needs.
bool ExtraLifeButton::frozenCircle() const { return game.world.exists(game.kinds.ice); }

void ExtraLifeButton::onTap() {
  if (g.gamePaused != Paused::kPlaying) return;
  offerRewardedVideo();
  if (frozenCircle()) {
    setImage("cleanButtonIcePressed");
    iceTapped = 1;
  } else if (tapped == 0) {
    setImage("cleanButtonPressed");
    tapped = 1;
  }
}

void ExtraLifeButton::onStep() {
  refreshImage();
  AdController* a = ads();
  const bool reward = a && a->watchedClean == 1;
  if (iceTapped == 1 && reward) {
    cleanButtonIceTapped = 1;
    iceTapped = 0;
  }
  // A reward that pays for a thaw leaves a pending extra try waiting for the
  // next one: taking it up here as well would hold back every circle tap
  // until another video was watched.
  if (tapped == 1 && reward && cleanButtonIceTapped == 0) {
    extraLifeButtonTapped = 1;
    tapped = 0;
  }
  if (cleanButtonIceTapped == 1 && a && a->watchedClean == 1) grantThaw(*a);
  if (extraLifeButtonTapped == 1 && a && a->watchedClean == 1) grantExtraTry(*a);
  if (count == kMostTries) x = kButtonAwayX;
  if (frozenCircle()) x = kExtraLifeButtonX;
}

void ExtraLifeButton::refreshImage() {
  // A pressed image shows until the next refresh, one frame later.
  const bool frozen = frozenCircle();
  if (!frozen && cleanButtonIceTapped == 0)
    setTimer(kShowPlain, 1);
  else if (frozen && extraLifeButtonTapped == 0)
    setTimer(kShowIce, 1);
}

void ExtraLifeButton::grantThaw(AdController& a) {
  setImage("cleanButton");
  cleanButtonIceTapped = 0;
  askIceToBreak(game);
  a.lowerRewardFlags();
}

void ExtraLifeButton::grantExtraTry(AdController& a) {
  setImage("cleanButton");
  extraLifeButtonTapped = 0;
  giveBackTry(game);
  ++count;
  a.lowerRewardFlags();
  grantSound();
  // The remaining-tries number shows in its highlight colours for a while:
  // the plain one is replaced, and so destroyed.
  game.world.forEach(game.kinds.tapCountController, [](rt::Entity& e) { e.destroy(); });
  game.world.create<TapCountController>(kAwayX, kAwayY, Depth::kFront, game,
                                        game.kinds.tapCountController1);
  setTimer(kHighlightEnd, kHighlightFrames);
}

void ExtraLifeButton::onTimer(int i) {
  if (pulse(i)) return;
  switch (i) {
    case kShowPlain:
      setImage("cleanButton");
      break;
    case kShowIce:
      setImage("cleanButtonIce");
      audioController(game);
      break;
    case kHighlightEnd:
      game.world.forEach(game.kinds.tapCountController1, [](rt::Entity& e) { e.destroy(); });
      game.world.create<TapCountController>(kAwayX, kAwayY, Depth::kTries, game,
                                            game.kinds.tapCountController);
      break;
    default:
      break;
  }
}

bool ExtraLifeButton::holdsBackTapOn(int /*circle*/) const { return extraLifeButtonTapped != 0; }

ExtraLifeButton* extraLifeButton(Game& game) {
  return static_cast<ExtraLifeButton*>(game.world.first(game.kinds.extraLifeButton));
}

void ExtraLifeButton::fields(FieldVisitor& v) {
  BoostButton::fields(v);
  v("tapped", tapped);
  v("iceTapped", iceTapped);
  v("extraLifeButtonTapped", extraLifeButtonTapped);
  v("cleanButtonIceTapped", cleanButtonIceTapped);
}

SoundRows ExtraLifeButton::sounds(const Game& game) {
  const rt::KindId kind = game.kinds.extraLifeButton;
  return {soundRow<&ExtraLifeButton::playSound>(kind, SoundFlag::kRaised, "snd_inGameMenuButtons",
                                                kEffectPriority, SoundRow::Order::kTap),
          soundRow<&ExtraLifeButton::playSound2>(kind, SoundFlag::kRaised, "snd_extraLife",
                                                 kEffectPriority, SoundRow::Order::kAfterTap)};
}

}  // namespace game
