/*
 * Freezes a random circle and thaws it again, with g.iceNow carrying each step from one method to
 * the next. applyIceRules turns kArmed into kFreezeRequested, and placeIce, run by the score
 * coin's timer, turns that into kFrozen. A thaw rule sets kThawRequested, which Ice::onStep
 * answers by breaking the ice and leaving kThawed. No rule matches kThawed, so the cycle starts
 * over only once armIce puts back kArmed.
 */
#include "scoring/ice.h"

#include "game/audio_controller.h"
#include "scoring/score_coin_controller.h"
#include "scoring/score_counter.h"

namespace game {

namespace {

constexpr IceNow kArmed = IceNow::kArmed, kFrozen = IceNow::kFrozen;  // short, for the table
using Action = IceAction;

// In the order they are tried.
constexpr IceRule kRules[] = {
    {15, 108, 0, kArmed, Action::kFreeze},        {21, 6, 0, kArmed, Action::kFreeze},
    {21, 24, 0, kFrozen, Action::kThaw},          {22, 12, 0, kArmed, Action::kFreeze},
    {22, 36, 0, kFrozen, Action::kThaw},          {23, 6, 30, kArmed, Action::kFreeze},
    {23, 30, 36, kFrozen, Action::kThawAndRearm}, {23, 36, 60, kArmed, Action::kFreeze},
    {23, 60, 0, kFrozen, Action::kThaw},          {24, 12, 42, kArmed, Action::kFreeze},
    {24, 42, 48, kFrozen, Action::kThawAndRearm}, {24, 48, 72, kArmed, Action::kFreeze},
    {24, 72, 78, kFrozen, Action::kThawAndRearm}, {24, 78, 96, kArmed, Action::kFreeze},
    {24, 96, 0, kFrozen, Action::kThawAndRearm},  {25, 6, 42, kArmed, Action::kFreeze},
    {25, 42, 54, kFrozen, Action::kThawAndRearm}, {25, 54, 78, kArmed, Action::kFreeze},
    {25, 78, 90, kFrozen, Action::kThawAndRearm}, {25, 90, 0, kArmed, Action::kFreeze},
};

constexpr int kBreakFrames = 20;
// The wait lets Ice::onStep answer the thaw request first: arming at once would overwrite
// kThawRequested and the ice would not break.
constexpr int kRearmDelay = 5;

}  // namespace

std::span<const IceRule> iceRules() { return kRules; }

void applyIceRules(Game& game, ScoreCoinController& coin) {
  Globals& g = game.g;
  const double s = g.scoreCount;
  for (const IceRule& r : iceRules()) {
    if (r.level != g.levelName || g.iceNow != r.needs) continue;
    // The lower end counts and the upper does not: on level 23 a score of 30 fails the freeze rule
    // 6 to 30 and meets the thaw rule 30 to 36.
    if (s < r.from || (r.below > 0 && s >= r.below)) continue;
    if (r.action == Action::kFreeze) {
      // Each rule needs kArmed or kFrozen, so no later rule in this pass can match after the
      // change.
      g.iceNow = IceNow::kFreezeRequested;
      coin.setTimer(ScoreCoinController::kPlaceIce, 1);
      continue;
    }
    askIceToBreak(game);
    if (r.action == Action::kThawAndRearm)
      if (ScoreCounter* counter = scoreCounter(game))
        counter->setTimer(ScoreCounter::kRearmIce, kRearmDelay);
  }
}

void placeIce(Game& game, ScoreCoinController& coin) {
  Globals& g = game.g;
  // A request that has been overtaken ends the retries here, as no new timer is set.
  if (g.iceNow != IceNow::kFreezeRequested) return;
  if (g.gamePaused != Paused::kPlaying) {
    // A freeze due during a pause waits for the pause to end, instead of
    // never coming.
    coin.setTimer(ScoreCoinController::kPlaceIce, 1);
    return;
  }
  rt::Random& r = game.random();
  const int n = r.reseeded().intInclusive(5) + 1;
  // Nor the circle a piece is on its way to: a frozen circle takes no part.
  // Either way the next frame draws again.
  const bool pieceComing = g.whichCircleTapped == n && game.pieceInPlay() && !game.pieceWaits();
  if (pieceComing || game.world.overlapAt(coin, g.circleX[n], g.circleY[n], game.kinds.starDonut)) {
    coin.setTimer(ScoreCoinController::kPlaceIce, 1);
    return;
  }
  game.world.create<Ice>(g.circleX[n], g.circleY[n], Depth::kIce, game);
  // Marks the circle for the others: the coin refuses taps on it and ScoreCounter leaves its parts
  // alone.
  coin.icedCircle = n;
  g.iceNow = IceNow::kFrozen;
}

void askIceToBreak(Game& game) { game.g.iceNow = IceNow::kThawRequested; }

void armIce(Game& game) { game.g.iceNow = IceNow::kArmed; }

void Ice::onCreate() {
  setImage("ice");
  frameSpeed = kIceFrameSpeed;
  playSound = SoundFlag::kRaised;
  audioController(game);
}

void Ice::onStep() {
  if (frame >= kIceSetFrame && frameSpeed != 0)
    game.world.forEach(game.kinds.ice, [](rt::Entity& e) {
      e.frameSpeed = 0;
      e.frame = kIceSetFrame;
    });
  if (g.iceNow != IceNow::kThawRequested) return;
  game.world.forEach(game.kinds.ice, [](rt::Entity& e) {
    e.setImage("iceBreaking");
    e.setTimer(Ice::kGone, kBreakFrames);
  });
  // The circle is free as soon as the ice starts to break, while the broken picture stays for
  // kBreakFrames more.
  if (ScoreCoinController* coin = scoreCoin(game)) coin->icedCircle = kNoCircle;
  playSound = SoundFlag::kIceBreaking;
  audioController(game);
  // Ends the request; left standing, it would set kGone afresh at every step and the ice would
  // never go.
  g.iceNow = IceNow::kThawed;
}

void Ice::onTimer(int i) {
  if (i == kGone)
    game.world.forEach(game.kinds.ice, [&](rt::Entity& e) { game.world.deactivate(e); });
}

void Ice::fields(FieldVisitor& v) { v("playSound", playSound); }

SoundRows Ice::sounds(const Game& game) {
  return {soundRow<&Ice::playSound>(game.kinds.ice, SoundFlag::kRaised, "snd_iceBegin"),
          soundRow<&Ice::playSound>(game.kinds.ice, SoundFlag::kIceBreaking, "snd_iceEnd")};
}

}  // namespace game
