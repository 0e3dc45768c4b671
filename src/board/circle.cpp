#include "board/circle.h"

#include <algorithm>

#include "art/level_shape.h"
#include "game/audio_controller.h"
#include "game/piece_codes.h"

namespace game {

namespace {

struct BoardPlace {
  double x, y;
};
// Circle 1 at the top, then clockwise; the same board in every world.
constexpr BoardPlace kBoard[7] = {{360, 640},  {360, 300}, {590, 500}, {590, 800},
                                  {360, 1000}, {130, 800}, {130, 500}};

}  // namespace

Circle::Circle(Game& game, int index) : GameEntity(game, game.kinds.circle[index]), index_(index) {}

void Circle::onStep() {
  // Every circle would run the same probe with the same result; the first
  // circle's pass, before any piece moves, serves all six.
  if (index_ == 1) placeController(game);
}

void Circle::onTap() {
  g.animationOn = AnimationOn::kTapped;
  g.animation1On = Animation1On::kTapped;
  g.circleTapped = index_;
  circleTapped = SoundFlag::kRaised;
  audioController(game);
  if (circleClickController(game)) g.whichCircleTapped = index_;
}

void Circle::fields(FieldVisitor& v) {
  static constexpr const char* kPlaceFullPart[7] = {"",
                                                    "placeFullPart1",
                                                    "placeFullPart2",
                                                    "placeFullPart3",
                                                    "placeFullPart4",
                                                    "placeFullPart5",
                                                    "placeFullPart6"};
  v("countParts", countParts);
  for (int k = 1; k <= 6; ++k) v(kPlaceFullPart[k], placeFullPart[k]);
  v("circleTapped", circleTapped);
}

SoundRows Circle::sounds(const Game& game) {
  SoundRows rows;
  for (int n = 1; n <= 6; ++n)
    rows.push_back(soundRow<&Circle::circleTapped>(game.kinds.circle[n], SoundFlag::kRaised,
                                                   "snd_touchClick"));
  return rows;
}

Circle* circleAt(Game& game, int index) {
  if (index < 1 || index > 6) return nullptr;
  return static_cast<Circle*>(game.world.first(game.kinds.circle[index]));
}

void placeController(Game& game) {
  // A circle's box, placed 5 px up-left and 5 px down-right of its centre,
  // finds the placed parts lying on it. One pass over the placed parts
  // against the twelve probe boxes gives the same flags as probing every
  // circle for every kind; the bounds of a circle's two probes reject most
  // pairs with one test.
  struct Probe {
    Circle* circle = nullptr;
    rt::Rect a, b, bounds;
  };
  std::array<Probe, 7> probes{};
  for (int n = 1; n <= 6; ++n) {
    Probe& p = probes[n];
    p.circle = circleAt(game, n);
    if (!p.circle) continue;
    p.circle->placeFullPart.fill(0);
    if (p.circle->box().empty()) {
      p.circle = nullptr;  // a circle with no box finds nothing
      continue;
    }
    const double cx = game.g.circleX[n], cy = game.g.circleY[n];
    p.a = p.circle->boxAt(cx - 5, cy - 5);
    p.b = p.circle->boxAt(cx + 5, cy + 5);
    p.bounds = {std::min(p.a.left, p.b.left), std::min(p.a.top, p.b.top),
                std::max(p.a.right, p.b.right), std::max(p.a.bottom, p.b.bottom)};
  }
  for (int k = 1; k <= 6; ++k) {
    game.world.forEach(game.kinds.partPassive[k], [&](rt::Entity& placed) {
      const rt::Rect box = placed.box();
      if (box.empty()) return;
      for (int n = 1; n <= 6; ++n) {
        const Probe& p = probes[n];
        if (p.circle && p.bounds.meets(box) && (p.a.meets(box) || p.b.meets(box)))
          p.circle->placeFullPart[k] = 1;
      }
    });
  }
}

namespace {

bool tapAllowed(Game& game, int n) {
  if (game.world.exists(game.kinds.starDonut)) return false;
  // In the frame or two between a landing and the next piece there is
  // nothing to send: such a tap would cost a try and leave the landed
  // piece's movement flags up, for a later piece of those kinds to follow
  // off the board.
  if (!game.pieceInPlay()) return false;
  if (game.g.gamePaused != Paused::kPlaying) return false;
  // An extra try being granted, the ice on this circle, stars still flying,
  // no try left: each is its own kind's to say.
  const Kinds& k = game.kinds;
  for (rt::KindId holder :
       {k.extraLifeButton, k.scoreCoinController, k.scoreCounter, k.gameOverController})
    if (const GameEntity* e = game.first(holder); e && e->holdsBackTapOn(n)) return false;
  return true;
}

}  // namespace

bool circleClickController(Game& game) {
  const int n = game.g.circleTapped;
  if (n < 1 || n > 6 || !tapAllowed(game, n)) return false;
  ++game.g.tries;
  if (GameEntity* over = game.first(game.kinds.gameOverController)) over->onTryUsed();
  if (game.g.spawned == kBonusCode) {
    game.g.bonusDonutMovement = n;
    return true;
  }
  if (const PieceCode* piece = findPieceCode(game.g.spawned))
    for (int kind : piece->kinds) game.g.partMovement[kind] = n;
  return true;
}

void circleController(Game& game) {
  Globals& g = game.g;
  if (!art::worldShape(worldOf(g.level))) return;
  for (int n = 1; n <= 6; ++n) {
    g.circleX[n] = kBoard[n].x;
    g.circleY[n] = kBoard[n].y;
  }
  g.CircleMainx = kBoard[0].x;
  g.CircleMainy = kBoard[0].y;
  for (int n = 1; n <= 6; ++n)
    game.world.create<Circle>(g.circleX[n], g.circleY[n], Depth::kCircles, game, n);
  game.world.create<Prop>(g.CircleMainx, g.CircleMainy, Depth::kCircles, game,
                          game.kinds.circlemain, "");
}

}  // namespace game
