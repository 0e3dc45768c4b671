#include "scoring/hand.h"

#include "art/level_shape.h"
#include "board/circle.h"
#include "game/audio_controller.h"
#include "scoring/hand_controller.h"

namespace game {

namespace {

constexpr int kHoldFrames = 30;
constexpr double kLeaveSpeed = 20;
// Out of sight at the sides: where a hand comes in from, and where it is gone.
constexpr double kEnterRightX = 900, kEnterLeftX = -150;
constexpr double kGoneRightX = 920, kGoneLeftX = -200;

// Circles 1 to 3 are reached from the right, 4 to 6 from the left.
bool fromRight(int circle) { return circle <= 3; }

rt::Entity* carried(Game& game) {
  return game.g.partToPull != kNoEntity ? game.world.byId(game.g.partToPull) : nullptr;
}

}  // namespace

int handDrawRange(int world, int subLevel) {
  // One draw of the range in each sub-level brings the hand.
  static constexpr int kRange[6] = {0, 0, 21, 20, 19, 18};
  const art::WorldShape* shape = art::worldShape(world);
  return shape && shape->hand && subLevel >= 2 && subLevel <= 5 ? kRange[subLevel] : 0;
}

void handRandom(Game& game) {
  Globals& g = game.g;
  // Never with one try left.
  const int range = handDrawRange(worldOf(g.level), g.subLevel);
  if (g.tryNumber - g.tries <= 1 || range == 0) return;
  rt::Random& r = game.random();
  rt::Random::Draws draw = r.reseeded();
  HandController* hc = handController(game);
  if (!hc) return;
  hc->randomHand = draw.intInclusive(range);
  // Never a second hand while one is out, nor one once the level is over: a
  // piece that was in flight may land meanwhile. The draw is made all the
  // same, so the run's random numbers stay as they were.
  if (hc->randomHand == kHandComes && !game.world.exists(game.kinds.hand) && !game.endMenuUp())
    hc->setTimer(HandController::kSendHand, 1);
}

void sendHand(Game& game) {
  HandController* hc = handController(game);
  if (!hc) return;
  Globals& g = game.g;
  rt::Random& r = game.random();
  hc->circleToPullFrom = r.reseeded().intInclusive(5);
  const int n = hc->circleToPullFrom + 1;
  if (game.endMenuUp()) return;  // the level ended while a circle was drawn for
  const Circle* c = circleAt(game, n);
  if (!c || c->countParts < 1) {
    hc->setTimer(HandController::kSendHand, 1);  // every circle empty: try again next frame
    return;
  }
  game.world.create<Hand>(fromRight(n) ? kEnterRightX : kEnterLeftX, g.circleY[n], Depth::kHand,
                          game);
  game.world.forEach(game.kinds.hand, [&](rt::Entity& h) {
    h.moveToward(g.circleX[n], g.circleY[n], g.objectSpeed - 5);
  });
  hc->whichCircleForHand = n;
  hc->start = 1;
}

void Hand::onCreate() {
  g.gamePaused = Paused::kBusy;
  const HandController* hc = handController(game);
  const int n = hc ? hc->circleToPullFrom + 1 : 1;
  setImage(fromRight(n) ? "hand1" : "hand2");
}

void Hand::onStep() {
  handCollisionCheck(game, *this);
  if (destroyed()) return;
  if (partExists == 1) {
    if (rt::Entity* part = carried(game)) {
      part->scaleX = part->scaleY = 1.5;
      part->x = x;
      part->y = y;
    }
  }
  if (x >= kGoneRightX || x <= kGoneLeftX) {
    destroy();
    if (rt::Entity* part = carried(game)) part->destroy();
    // An end menu that came while the hand was out keeps the level held.
    if (!game.endMenuUp()) g.gamePaused = Paused::kPlaying;
    g.takeNow = TakeNow::kIdle;
    partExists = 0;
  }
}

void handCollisionCheck(Game& game, Hand& hand) {
  HandController* hc = handController(game);
  if (!hc || hc->start != 1) return;
  const int n = hc->whichCircleForHand;
  if (n < 1 || n > 6) return;
  const Globals& g = game.g;
  if (!rt::lessThan(rt::distance(hand.x, hand.y, g.circleX[n], g.circleY[n]), hand.speed)) return;
  hand.destroy();
  Hand& still = game.world.create<Hand>(g.circleX[n], g.circleY[n], Depth::kHand, game);
  hc->start = 0;
  handControllerPartRandom(game, still);
}

void handControllerPartRandom(Game& game, Hand& hand) {
  HandController* hc = handController(game);
  const int n = hc ? hc->whichCircleForHand : kNoCircle;
  if (n < 1 || n > 6) return;
  Globals& g = game.g;
  const auto partOf = [&](int kind) {
    return game.world.at(g.circleX[n], g.circleY[n], game.kinds.partPassive[kind]);
  };
  // The circle was chosen for holding a part and no tap is accepted while the
  // hand is out, so a kind is found; should the circle have been emptied
  // meanwhile, the hand leaves with nothing rather than waiting for ever.
  bool any = false;
  for (int k = 1; k <= 6 && !any; ++k) any = partOf(k) != nullptr;
  g.partToPull = kNoEntity;
  while (any && g.partToPull == kNoEntity) {
    rt::Random& r = game.random();
    rt::Entity* part = partOf(r.reseeded().intInclusive(5) + 1);
    g.partToPull = part ? part->id() : kNoEntity;
  }
  handTakingPartController(game, hand);
  if (!any) {
    g.takeNow = TakeNow::kHolding;
    hand.setTimer(Hand::kLeave, kHoldFrames);
  }
}

void handTakingPartController(Game& game, Hand& hand) {
  if (game.g.partToPull == kNoEntity) return;
  game.g.takeNow = TakeNow::kHolding;
  hand.setTimer(Hand::kLeave, kHoldFrames);
}

void Hand::onTimer(int i) {
  if (i != kLeave) return;
  handExitingSceneWithPart(game, *this);
  // A piece in flight as the hand came may have completed the circle and
  // cleared the part: the hand then leaves with nothing, and the circle,
  // counted afresh by the clear, loses nothing.
  const rt::Entity* part = carried(game);
  if (!part || !part->active()) g.partToPull = kNoEntity;
  if (g.partToPull == kNoEntity) return;  // empty-handed
  partExists = 1;
  const HandController* hc = handController(game);
  if (Circle* c = circleAt(game, hc ? hc->whichCircleForHand : kNoCircle)) --c->countParts;
  spriteOffsetToCenter(game);
  playSound = SoundFlag::kRaised;
  audioController(game);
}

void handExitingSceneWithPart(Game& game, Hand& hand) {
  if (game.g.takeNow != TakeNow::kHolding) return;
  const HandController* hc = handController(game);
  const bool right = fromRight(hc ? hc->whichCircleForHand : 1);
  hand.direction = right ? 0 : 180;
  hand.speed = kLeaveSpeed;
  game.g.takeNow = TakeNow::kIdle;
}

void spriteOffsetToCenter(Game& game) {
  const Globals& g = game.g;
  // The offset pictures are drawn for world 3's pieces, worn by any world.
  if (art::wornWorld(worldOf(g.level)) != 3 || g.subLevel < 1 || g.subLevel > 5) return;
  if (rt::Entity* part = carried(game))
    part->setImage("pie" + std::to_string(g.subLevel) + "5Offset");
}

void Hand::fields(FieldVisitor& v) {
  v("partExists", partExists);
  v("playSound", playSound);
}

SoundRows Hand::sounds(const Game& game) {
  return {soundRow<&Hand::playSound>(game.kinds.hand, SoundFlag::kRaised, "snd_hand")};
}

}  // namespace game
