/*
 * Keeps the score and resolves circles as they fill. A full circle goes through complete, which
 * opens the clearing window (scoreAlert) and starts a timer; until finishCompletion closes it and
 * sends out the stars, onStep empties circles of three to five parts through clearPartly. While
 * stars exist noStars is 0, which holds back every tap and delays the goal test of
 * LevelFinishController. Ice rearming also runs on this entity's timers.
 */
#include "scoring/score_counter.h"

#include <cmath>

#include "board/circle.h"
#include "game/audio_controller.h"
#include "pieces/randomer.h"
#include "scoring/ice.h"
#include "scoring/number_effect.h"
#include "scoring/score_coin_controller.h"
#include "scoring/star.h"
#include "scoring/tries.h"

namespace game {

namespace {

constexpr int kStarsEachHalf = 6;

}  // namespace

void ScoreCounter::onCreate() {
  standAway();
  depth = Depth::kScoreCounter;
  g.scoreCount = 0;
}

void ScoreCounter::onStep() {
  // The first circle holding six parts completes; only one per frame.
  for (int n = 1; n <= 6; ++n) {
    const Circle* c = circleAt(game, n);
    if (c && c->countParts >= 6) {
      complete(n);
      break;
    }
  }
  // While the clearing window is open, circles holding three to five parts
  // are emptied for points. A frozen circle keeps its parts, and its ice.
  const ScoreCoinController* coin = scoreCoin(game);
  for (int n = 1; n <= 6; ++n) {
    const Circle* c = circleAt(game, n);
    const bool frozen = coin && coin->icedCircle == n;
    // A circle completed just above has a count of 0 by now, so its own window does not clear it.
    if (scoreAlert == 1 && c && !frozen && c->countParts >= 3 && c->countParts < 6) clearPartly(n);
  }
  noStars = game.world.exists(game.kinds.star) || game.world.exists(game.kinds.star2) ? 0 : 1;
}

void ScoreCounter::complete(int n) {
  // The caller must have found circle n to exist, as onStep does.
  Circle& c = *circleAt(game, n);
  playSound = SoundFlag::kRaised;
  audioController(game);
  // Zeroed now, although the parts are cleared only in finishCompletion, so that the next frame
  // does not complete the circle again.
  c.countParts = 0;
  game.world.create<Prop>(g.circleX[n], g.circleY[n], Depth::kStarDonut, game, game.kinds.starDonut,
                          "starDonut");
  c.placeFullPart.fill(0);
  askForPreview(game);
  scoreAlert = 1;
  scoreStar = n;
  restoreTries(game);
  // Calls off a pending game over: GameOverController's timer opens its menu only while the state
  // is kPending.
  g.gameOver = GameOver::kNone;
  // The top circles' stars wait longer than the others'.
  setTimer(kStars, n <= 2 ? 25 : 20);
}

void ScoreCounter::clearPartly(int n) {
  Circle& c = *circleAt(game, n);
  const int parts = c.countParts;
  clearAt(n, 5);
  c.placeFullPart.fill(0);
  // Set before the numberController calls, which place the number by it.
  whichCircleForNumberEffect = n;
  askForPreview(game);
  if (parts == 3) numberController1(game);
  if (parts == 4) numberController2(game);
  if (parts == 5) numberController3(game);
  // Three, four and five parts give 1, 2 and 3 points, the same as the number shown.
  g.scoreCount += parts - 2;
  c.countParts = 0;
  halfScoreStar = n;
  setTimer(kClearAgain, kClearAgainDelay);
}

// The square reaches half to each side of the centre: 5 gives 10 by 10, 1 gives 2 by 2.
void ScoreCounter::clearAt(int n, double half) {
  // Only what the circle holds: the circle itself, a menu over the board,
  // the effects and the stars at its centre stay.
  game.world.clearRegion(
      rt::Rect::fromSize(g.circleX[n] - half, g.circleY[n] - half, 2 * half, 2 * half),
      game.kinds.circleHolds);
}

void ScoreCounter::onTimer(int i) {
  if (i == kStars) finishCompletion();
  if (i == kClearAgain) clearAgain();
  if (i == kRearmIce) armIce(game);
}

void ScoreCounter::finishCompletion() {
  const int n = scoreStar;
  if (n < 1 || n > 6) return;
  // Closes the window, so circles of three to five parts are kept again.
  scoreAlert = 0;
  clearAt(n, 1);
  for (int s = 0; s < kStarsEachHalf; ++s)
    game.world.create<Star>(g.circleX[n], g.circleY[n], Depth::kScoreCoin, game, game.kinds.star);
  for (int s = 0; s < kStarsEachHalf; ++s)
    game.world.create<Star>(g.circleX[n], g.circleY[n], Depth::kScoreCoin, game, game.kinds.star2);
}

void ScoreCounter::clearAgain() {
  const int n = halfScoreStar;
  if (n < 1 || n > 6) return;
  const ScoreCoinController* coin = scoreCoin(game);
  // Ice may have formed here since the first clear; a frozen circle keeps what it holds.
  if (coin && coin->icedCircle == n) return;
  clearAt(n, 1);
}

bool ScoreCounter::holdsBackTapOn(int /*circle*/) const { return noStars != 1; }

ScoreCounter* scoreCounter(Game& game) {
  return static_cast<ScoreCounter*>(game.world.first(game.kinds.scoreCounter));
}

// Rounds halves up: 11.5 shows 12 and 11.4 shows 11.
int shownScore(double score) { return static_cast<int>(std::floor(score + 0.5)); }

void ScoreCounter::onDraw(rt::SceneRenderer& renderer) {
  if (const rt::ImageInfo* gold = game.world.catalogue().find("scoreCoinGold"))
    renderer.drawImage(*gold, {.x = 360, .y = 82});
  rt::TextStyle white;
  renderer.drawText("main_font", std::to_string(shownScore(g.scoreCount)), 500, 39, white);
}

void ScoreCounter::fields(FieldVisitor& v) {
  v("scoreStar", scoreStar);
  v("halfScoreStar", halfScoreStar);
  v("scoreAlert", scoreAlert);
  v("noStars", noStars);
  v("whichCircleForNumberEffect", whichCircleForNumberEffect);
  v("playSound", playSound);
}

SoundRows ScoreCounter::sounds(const Game& game) {
  return {soundRow<&ScoreCounter::playSound>(game.kinds.scoreCounter, SoundFlag::kRaised,
                                             "snd_successfulCircle")};
}

}  // namespace game
