/*
 * Moves the slices of a piece from the main circle to a tapped one and settles how the flight
 * ends. A tap arms a part and gives it speed; its steps then test for an overlap first, and either
 * send the piece back or try to land. A landed part is replaced by a placed one, while a finished
 * return destroys the moving parts and rebuilds the piece from g.spawned.
 */
#include "board/part.h"

#include "board/bonus_donut.h"
#include "board/circle.h"
#include "board/collision_checker.h"
#include "game/audio_controller.h"
#include "game/piece_codes.h"
#include "pieces/art_tables.h"
#include "pieces/randomer.h"

namespace game {

Part::Part(Game& game, int kind) : GameEntity(game, game.kinds.part[kind]), kind_(kind) {}

void Part::onCreate() { mainPartsSpriteController(game); }

void Part::onTapAnywhere() {
  // Set before the target is checked: while this is 0, the overlap test in collisionChecker is
  // skipped.
  whichPassivePart = kind_;
  const int target = g.partMovement[kind_];
  if (target < 1 || target > 6) return;
  moveToward(g.circleX[target], g.circleY[target], g.objectSpeed);
  g.partMovement[kind_] = kNoCircle;
}

void Part::onStep() { collisionChecker(); }

void Part::collisionChecker() {
  CollisionChecker* checker = game::collisionChecker(game);
  if (whichPassivePart != 0 &&
      game.world.overlapAt(*this, x, y, game.kinds.partPassive[whichPassivePart])) {
    collided = 1;
    if (checker) checker->setTimer(CollisionChecker::kWrongSound, 1);
    askForPreview(game);
  }
  if (collided == 1) {
    if (checker) {
      checker->setTimer(CollisionChecker::kShake, 1);
      checker->setTimer(CollisionChecker::kShakeEnd, CollisionChecker::kShakeFrames);
    }
    returnToMain();
    return;
  }
  land();
}

bool Part::returnToMain() {
  // One hit turns every moving part back, even those that met nothing, so the piece returns as a
  // whole.
  for (int k = 1; k <= 6; ++k)
    game.world.forEach(game.kinds.part[k],
                       [](rt::Entity& e) { static_cast<Part&>(e).collided = 1; });
  moveToward(g.CircleMainx, g.CircleMainy, g.objectSpeed);
  if (!rt::lessThan(rt::distance(x, y, g.CircleMainx, g.CircleMainy), speed)) return false;
  for (int k = 1; k <= 6; ++k)
    game.world.forEach(game.kinds.part[k], [](rt::Entity& e) { e.destroy(); });
  // Built only after the old parts are destroyed: the loop above goes by kind and would take the
  // new ones too.
  creatingAccordingToSpawned(game);
  return true;
}

void Part::land() {
  const int n = g.whichCircleTapped;
  if (n < 1 || n > 6 || speed <= 0) return;
  if (!rt::lessThan(rt::distance(x, y, g.circleX[n], g.circleY[n]), speed)) return;
  game.world.create<PassivePart>(g.circleX[n], g.circleY[n], g.passivePartsLayer, game,
                                 whichPassivePart);
  // Only the count is raised here; the occupancy flag follows when placeController next probes the
  // boxes.
  if (Circle* c = circleAt(game, n)) ++c->countParts;
  askForMainPiece(game);
  if (g.spawnedMini == g.spawned)
    if (Randomer* r = randomer(game)) ++r->repeatCount;
  destroy();
}

void Part::fields(FieldVisitor& v) {
  v("whichPassivePart", asPassiveKind(whichPassivePart));
  v("collided", collided);
}

PassivePart::PassivePart(Game& game, int kind)
    : GameEntity(game, game.kinds.partPassive[kind]), kind_(kind) {}

void PassivePart::onCreate() {
  g.spawnedPassive = placedKindCode(kind_);
  if (GameEntity* hand = game.first(game.kinds.handController)) hand->onPartPlaced();
  passivePartsSpriteController(game, g.spawnedPassive);
}

void createPieceOnMain(Game& game, Piece code) {
  const PieceCode* piece = findPieceCode(code);
  // The bonus code needs an entry in the piece table too, or no donut is made.
  if (!piece) return;
  if (code == kBonusCode) {
    game.world.create<BonusDonut>(game.g.CircleMainx, game.g.CircleMainy, Depth::kPiece, game);
    return;
  }
  for (int kind : piece->kinds)
    game.world.create<Part>(game.g.CircleMainx, game.g.CircleMainy, Depth::kPiece, game, kind);
}

void creatingAccordingToSpawned(Game& game) {
  createPieceOnMain(game, game.g.spawned);
  if (game.g.spawned != kBonusCode) return;
  if (Randomer* r = randomer(game)) {
    r->playBonusDonutSound = SoundFlag::kRaised;
    audioController(game);
  }
}

}  // namespace game
