/*
 * Flies the wild donut to a tapped circle and fills one of its free places. circleClickController
 * leaves the target in bonusDonutMovement; a tap reads and clears it and starts the flight, and
 * each step looks for a circle within reach. Arrival lists that circle's free places, fills one at
 * random, leaves the mark and asks for the next piece.
 */
#include "board/bonus_donut.h"

#include "board/circle.h"
#include "board/part.h"
#include "pieces/art_tables.h"
#include "pieces/randomer.h"

namespace game {

void BonusDonut::onCreate() { mainPartsSpriteController(game); }

void BonusDonut::onTapAnywhere() {
  const int k = g.bonusDonutMovement;
  if (k < 1 || k > 6) return;
  moveToward(g.circleX[k], g.circleY[k], g.objectSpeed);
  g.bonusDonutMovement = kNoCircle;
}

void BonusDonut::onStep() {
  if (speed <= 0) return;
  // Any circle within one frame's travel, not only the one tapped.
  for (int k = 1; k <= 6; ++k) {
    if (rt::lessThan(rt::distance(x, y, g.circleX[k], g.circleY[k]), speed)) {
      arrive(k);
      return;
    }
  }
}

void BonusDonut::arrive(int k) {
  // Must be set before emptyPlaceChecker runs, which reads the circle from it and then clears it.
  bonusTappedCircle = k;
  bonusPassivePartCreator(game, emptyPlaceChecker(game, *this));
  game.world.create<BonusMark>(g.circleX[k], g.circleY[k], g.passivePartsLayer, game);
  askForMainPiece(game);
  destroy();
}

void BonusDonut::fields(FieldVisitor& v) { v("bonusTappedCircle", bonusTappedCircle); }

std::vector<Place> emptyPlaceChecker(Game& game, BonusDonut& donut) {
  std::vector<Place> places;
  const int k = donut.bonusTappedCircle;
  if (Circle* c = circleAt(game, k))
    for (int p = 1; p <= 6; ++p)
      if (c->placeFullPart[p] == 0) places.push_back({k, p});
  game.g.emptyCirclePlaces.clear();
  // Circle 3 with kind 5 free is kept as 35.
  for (const Place& place : places)
    game.g.emptyCirclePlaces.push_back(10 * place.circle + place.kind);
  donut.bonusTappedCircle = kNoCircle;
  return places;
}

void bonusPassivePartCreator(Game& game, std::span<const Place> places) {
  Globals& g = game.g;
  rt::Random::Draws draw = game.random().reseeded();
  // A circle with no free place gives an empty list: nothing to fill.
  if (places.empty()) return;
  // The upper bound can itself be drawn, hence the minus one: three places give an index of 0 to
  // 2.
  const auto [c, p] = places[draw.intInclusive(static_cast<int>(places.size()) - 1)];
  game.world.create<PassivePart>(g.circleX[c], g.circleY[c], g.passivePartsLayer, game, p);
  if (Circle* circle = circleAt(game, c)) {
    // Set by hand, because the flags are otherwise rebuilt only when placeController next probes
    // the circles.
    circle->placeFullPart[p] = 1;
    ++circle->countParts;
  }
}

void BonusMark::onCreate() {
  g.spawnedPassive = KindCode::kBonusMark;
  if (GameEntity* hand = game.first(game.kinds.handController)) hand->onPartPlaced();
  passivePartsSpriteController(game, KindCode::kBonusMark);
}

void BonusMark::onStep() {
  // Counted from 1, fifty steps bring alpha to about 0 and the fifty-first takes it below.
  alpha -= 0.02;
  if (rt::lessThan(alpha, 0)) destroy();
}

}  // namespace game
