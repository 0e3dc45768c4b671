#include "ads/skip_button.h"

#include "ads/ad_controller.h"
#include "ads/extra_life_button.h"
#include "pieces/randomer.h"

namespace game {

namespace {

constexpr int kPressedFrames = 5;
constexpr double kMainSquare = 10;  // the square around the main circle's centre

}  // namespace

void SkipButton::onCreate() {
  x = kSkipButtonX;
  y = kBoostButtonY;
  setImage("skipButton");
}

void SkipButton::onTap() {
  if (g.gamePaused != Paused::kPlaying) return;
  offerRewardedVideo();
  skipButtonTapped = kRequested;
  setImage("skipButtonPressed");
  setTimer(kPressedEnd, kPressedFrames);
}

void SkipButton::onStep() {
  AdController* a = ads();
  if (skipButtonTapped == kRequested && g.gamePaused == Paused::kPlaying && a && a->watched == 1) {
    skipButtonTapped = kGranting;
    setImage("skipButtonPressed");
    // The reward is the skip's from here on, even while the skip waits for
    // a piece: one video pays for one boost.
    a->lowerRewardFlags();
  }
  // A reward that comes while the piece flies waits for the next piece: a
  // skip then would clear an empty main circle and bring a second piece
  // beside the one that lands.
  if (skipButtonTapped == kGranting && g.gamePaused == Paused::kPlaying && game.pieceWaits())
    grantSkip();
  if (count == kMostSkips) x = kButtonAwayX;
}

void SkipButton::grantSkip() {
  rt::World& w = game.world;
  // Whatever the waiting piece is made of, the square at the main circle's
  // centre catches it, and nothing else there.
  w.clearRegion(rt::Rect::fromSize(g.CircleMainx - kMainSquare / 2, g.CircleMainy - kMainSquare / 2,
                                   kMainSquare, kMainSquare),
                game.kinds.piece);
  skipButtonTapped = kIdle;
  if (Randomer* r = randomer(game)) r->setTimer(Randomer::kSkipDraw, 1);
  ++count;
  askForMainPiece(game);
  grantSound();
  setImage("skipButton");
}

void SkipButton::onTimer(int i) {
  if (pulse(i)) return;
  if (i == kPressedEnd) {
    setImage("skipButton");
    frame = 0;
  }
}

SkipButton* skipButton(Game& game) {
  return static_cast<SkipButton*>(game.world.first(game.kinds.skipButton));
}

void SkipButton::fields(FieldVisitor& v) {
  BoostButton::fields(v);
  v("skipButtonTapped", skipButtonTapped);
}

SoundRows SkipButton::sounds(const Game& game) {
  return {soundRow<&SkipButton::playSound>(game.kinds.skipButton, SoundFlag::kRaised,
                                           "snd_inGameMenuButtons"),
          soundRow<&SkipButton::playSound2>(game.kinds.skipButton, SoundFlag::kRaised,
                                            "snd_extraLife")};
}

}  // namespace game
