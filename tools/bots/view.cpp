/*
 * Turns the live state of a session's game into plain values: a Sight for the player and Facts for
 * the checks. Each call fills a new snapshot from the world's entities and the globals, and
 * nothing is kept between calls. Scene and ad state come first in see(); the board and buttons
 * follow only inside a level, and facts() stops at the same test. Outside a level the other fields
 * hold their defaults, so read inLevel before them. The free functions at the end need no View and
 * answer from the piece and level tables.
 */
#include "view.h"

#include <nlohmann/json.hpp>

#include "ads/ad_controller.h"
#include "ads/extra_life_button.h"
#include "ads/simulated_ad_service.h"
#include "ads/skip_button.h"
#include "art/level_shape.h"
#include "board/circle.h"
#include "game/dump.h"
#include "game/level_table.h"
#include "game/piece_codes.h"
#include "scoring/hand.h"
#include "scoring/score_coin_controller.h"
#include "scoring/score_counter.h"
#include "scoring/tries.h"
#include "session/session.h"
#include "shell/level_start.h"

namespace bots {

namespace {

// Tests the entity's own point, edges included; its size plays no part.
bool onCanvas(const rt::Entity& e) {
  return e.x >= 0 && e.x <= rt::kCanvasWidth && e.y >= 0 && e.y <= rt::kCanvasHeight;
}

// The id of the part a hand has taken and carries away, or none.
int carriedPart(game::Game& game) {
  // partToPull counts only while a hand reports partExists == 1. Otherwise the result is kNoEntity
  // and the callers leave out no part.
  int carried = game::kNoEntity;
  game.world.forEach(game.kinds.hand, [&](rt::Entity& e) {
    if (static_cast<game::Hand&>(e).partExists == 1) carried = game.g.partToPull;
  });
  return carried;
}

// Which circle's centre an entity stands on exactly, or none.
int circleUnder(const game::Globals& g, const rt::Entity& e) {
  // The comparison is exact, so a part even slightly off a centre is on no circle. Callers use the
  // result as a condition and rely on kNoCircle being zero.
  for (int n = 1; n <= 6; ++n)
    if (e.x == g.circleX[n] && e.y == g.circleY[n]) return n;
  return game::kNoCircle;
}

}  // namespace

// Both members are references into the session, which must outlive the view.
View::View(session::Session& session) : session_(session), kinds_(session.game().kinds) {}

std::int64_t View::frames() const { return session_.world().frameNumber(); }

ButtonSight View::button(rt::KindId kind) const {
  ButtonSight b;
  const rt::World& w = session_.world();
  // Only the first entity of the kind is looked at. If it is absent or off the canvas, the spot
  // stays 0,0 and means nothing unless shown is set.
  if (rt::Entity* e = w.first(kind); e && onCanvas(*e)) {
    b.shown = true;
    b.at = {e->x - w.camera.x, e->y - w.camera.y};
  }
  return b;
}

Sight View::see() const {
  Sight s;
  game::Game& game = session_.game();
  const game::Globals& g = game.g;
  s.scene = game.world.scene();
  s.visit = game.world.sceneEntries();
  s.world = game::worldOf(g.level);
  s.inLevel = art::worldShape(s.world) && game.world.exists(game.kinds.scoreCounter);
  s.subLevel = g.subLevel;
  s.message = game.world.message().has_value();
  // Runs before the early return, so ad state is reported outside levels too.
  seeAds(s);
  if (!s.inLevel) return s;
  seeLevel(s);
  seeButtons(s);
  return s;
}

void View::seeLevel(Sight& s) const {
  game::Game& game = session_.game();
  rt::World& w = game.world;
  const game::Globals& g = game.g;
  const game::ScoreCoinController* coin = game::scoreCoin(game);
  for (int n = 1; n <= 6; ++n) {
    CircleSight& c = s.circles[n];
    if (const game::Circle* circle = game::circleAt(game, n)) c.count = circle->countParts;
    c.frozen = coin && coin->icedCircle == n;
    c.at = {g.circleX[n] - w.camera.x, g.circleY[n] - w.camera.y};
  }
  const int carried = carriedPart(game);
  for (int k = 1; k <= 6; ++k)
    w.forEach(game.kinds.partPassive[k], [&](rt::Entity& e) {
      // A flag, so two parts of one kind on a circle look like one here; facts() counts them.
      if (const int n = circleUnder(g, e); n && e.id() != carried) s.circles[n].holds[k] = true;
    });

  bool anyPiece = false, moving = false;
  for (int k = 1; k <= 6; ++k)
    w.forEach(game.kinds.part[k], [&](rt::Entity& e) {
      anyPiece = true;
      // One moving part is enough: with speeds 0 and 5, the piece is not waiting.
      moving = moving || e.speed != 0;
    });
  w.forEach(game.kinds.bonusDonut, [&](rt::Entity& e) {
    anyPiece = true;
    moving = moving || e.speed != 0;
  });
  if (anyPiece) {
    // The spawned code is passed on only while a piece is in play; otherwise pieceCode stays
    // empty.
    s.pieceCode = g.spawned;
    s.pieceKinds = kindsOf(g.spawned);
    s.bonus = g.spawned == kBonusCode;
    s.pieceWaiting = !moving;
  }
  s.previewCode = g.spawnedMini;
  s.previewKinds = kindsOf(g.spawnedMini);
  s.previewBonus = g.spawnedMini == kBonusCode;

  const game::ScoreCounter* counter = game::scoreCounter(game);
  const game::ExtraLifeButton* life = game::extraLifeButton(game);
  // A missing counter or extra life button does not make the board busy.
  s.boardBusy = w.exists(game.kinds.starDonut) || (counter && counter->noStars != 1) ||
                w.exists(game.kinds.star) || w.exists(game.kinds.star2) ||
                w.exists(game.kinds.hand) || (life && life->extraLifeButtonTapped != 0);
  s.paused = g.gamePaused;
  s.pauseMenu = w.exists(kinds_.inGameMenu);
  s.gameOverMenu = w.exists(game.kinds.gameOverMenu);
  s.levelCompletedMenu = w.exists(game.kinds.levelCompletedMenu);
  s.score = g.scoreCount;
  if (const game::LevelInfo* info = game::levelPlayed(g)) s.goal = info->goal;
  s.tries = g.tries;
  s.tryNumber = g.tryNumber;
  s.goalReached = g.levelFinishedControl;
  // Judged by the ice entity, while each circle's frozen flag comes from the coin controller's
  // icedCircle.
  s.frozenCircle = w.exists(game.kinds.ice);
}

void View::seeButtons(Sight& s) const {
  game::Game& game = session_.game();
  // button() replaces the whole ButtonSight, so the count must be set after it. The count is
  // filled in even when the button is not shown.
  s.extraLife = button(kinds_.extraLifeButton);
  if (const game::ExtraLifeButton* life = game::extraLifeButton(game))
    s.extraLife.count = life->count;
  s.skip = button(kinds_.skipButton);
  if (const game::SkipButton* skip = game::skipButton(game)) s.skip.count = skip->count;
  s.menuButton = button(kinds_.menuButtonInGame);
  s.resume = button(kinds_.inGameResumeButton);
  s.restart = button(kinds_.inGameRestartButton);
  s.home = button(kinds_.inGameHomeButton);
  s.nextLevel = button(kinds_.inGameNextLevelButton);
}

void View::seeAds(Sight& s) const {
  game::Game& game = session_.game();
  if (const game::AdController* a = game::adController(game)) {
    s.rewardedReady = a->rewarded_loaded == 1;
    s.rewardWaiting = a->watched == 1 || a->watchedClean == 1;
  }
  rt::AdService& ads = session_.ads();
  s.card = ads.takesPointer();
  if (!s.card) return;
  // A card shows its own countdown; an interstitial may be closed at once.
  nlohmann::json d;
  // value() throws unless d is an object, so describe() has to leave one. Absent keys fall back to
  // no video and no countdown, which makes the card closable.
  ads.describe(d);
  const bool video = d.value("rewarded", "") == "showing";
  // A showing video with 90 countdown frames left gives false, and with 0 left gives true.
  s.cardClosable = !video || d.value("countdown_frames", 0) == 0;
  s.cardClose = {game::SimulatedAdService::kCloseX, game::SimulatedAdService::kCloseY};
}

Facts View::facts() const {
  Facts f;
  game::Game& game = session_.game();
  rt::World& w = game.world;
  const game::Globals& g = game.g;
  f.frame = w.frameNumber();
  f.sceneEntries = w.sceneEntries();
  f.scene = w.scene();
  f.inLevel = art::worldShape(game::worldOf(g.level)) && w.exists(game.kinds.scoreCounter);
  if (!f.inLevel) return f;
  f.score = g.scoreCount;
  f.tries = g.tries;
  f.tryNumber = g.tryNumber;
  f.gameOver = g.gameOver;
  if (const game::ExtraLifeButton* life = game::extraLifeButton(game)) f.extraTries = life->count;
  for (int n = 1; n <= 6; ++n)
    if (const game::Circle* c = game::circleAt(game, n)) f.countParts[n] = c->countParts;
  const int carried = carriedPart(game);
  for (int k = 1; k <= 6; ++k)
    w.forEach(game.kinds.partPassive[k], [&](rt::Entity& e) {
      // Two parts of kind 3 at circle 2's centre give placed[2][3] = 2.
      if (const int n = circleUnder(g, e); n && e.id() != carried) ++f.placed[n][k];
    });
  w.forEach(game.kinds.starDonut, [&](rt::Entity& e) {
    if (const int n = circleUnder(g, e)) f.completing[n] = true;
  });
  if (const game::ScoreCoinController* coin = game::scoreCoin(game)) f.frozen = coin->icedCircle;
  // Copied whether or not a piece is in play, unlike in seeLevel(); moving and donuts tell whether
  // one is.
  f.pieceCode = g.spawned;
  f.pieceKinds = kindsOf(g.spawned);
  for (int k = 1; k <= 6; ++k) f.moving[k] = w.count(game.kinds.part[k]);
  f.donuts = w.count(game.kinds.bonusDonut);
  f.hands = w.count(game.kinds.hand);
  f.endMenu = w.exists(game.kinds.gameOverMenu) || w.exists(game.kinds.levelCompletedMenu);
  return f;
}

// The frame count passed on is the session's own, not the world's count that frames() returns.
std::string View::dump() const {
  return game::dumpFrame(session_.game(), session_.frames(), session_.sounds().startedThisFrame(),
                         session_.world().message())
      .dump();
}

const std::vector<int>& kindsOf(game::Piece pieceCode) {
  // Gives unknown codes an empty list that outlives the call, since a reference is returned.
  static const std::vector<int> kNone;
  const game::PieceCode* p = game::findPieceCode(pieceCode);
  return p ? p->kinds : kNone;
}

std::vector<std::string> levelScenes() {
  std::vector<std::string> out;
  for (int position = 1; position <= game::chainLength(); ++position) {
    const int code = game::chainCode(position);
    // The tens digit is the world and the units digit the level in it: 35 gives 3 and 5.
    out.push_back(game::levelSceneName(code / 10, code % 10));
  }
  return out;
}

LevelRules levelRules(const std::string& scene) {
  LevelRules r;
  r.scene = scene;
  const auto& scenes = levelScenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // There is no early exit, so the last match would win if a scene were listed twice. An
    // unlisted scene keeps number, goal and tryLimit at 0.
    if (scenes[i] != scene) continue;
    // Chain positions start at 1 and the list at 0, so index 4 is position 5.
    const int code = game::chainCode(static_cast<int>(i) + 1);
    r.number = static_cast<int>(i) + 1;
    if (const game::LevelInfo* info = game::levelInfo(code / 10, code % 10)) r.goal = info->goal;
    r.tryLimit = game::tryLimit(code / 10);
  }
  return r;
}

}  // namespace bots
