#include "pieces/randomer.h"

#include <vector>

#include "art/level_shape.h"
#include "game/piece_codes.h"
#include "pieces/preview.h"

namespace game {

namespace {

// World 3 first picks what kind of piece comes: 25 in 30 a single part,
// 3 in 30 a pair, 2 in 30 a triple.
Category drawCategory(Game& game) {
  const art::WorldShape* world = art::worldShape(worldOf(game.g.level));
  if (!world || !world->pieceGroups) return Category::kSingle;
  rt::Random& r = game.random();
  const int v = r.reseeded().intInclusive(29);
  if (v <= 24) return Category::kSingle;
  if (v <= 27) return Category::kPair;
  return Category::kTriple;
}

}  // namespace

void Randomer::onCreate() { standAway(); }

void Randomer::onStep() {
  switch (g.randomNow) {
    case RandomNow::kPreview:
      setTimer(kPreview, 1);
      break;
    case RandomNow::kMainPiece:
      setTimer(kMainPiece, 1);
      break;
    case RandomNow::kBoth:
      setTimer(kPreview, 1);
      setTimer(kMainPiece, 1);
      break;
    default:
      return;
  }
  g.randomNow = RandomNow::kNone;
}

void Randomer::onTimer(int i) {
  if (i == kPreview) miniPartRandoms();
  if (i == kMainPiece) mainPartRandoms();
  if (i == kSkipDraw) differentPartRandoms();
}

void Randomer::miniPartRandoms() {
  rt::Random& r = game.random();
  const Category category = drawCategory(game);
  int index = 0;
  if (repeatCount < 2) {
    index = r.reseeded().intInclusive(6);
  } else {
    // Forced draw: after two repeats the next piece differs from the current
    // preview's index, if the preview belongs to the category just drawn.
    const PieceCode* current = findPieceCode(g.spawnedMini);
    if (current && current->drawIndex < kBonusIndex && inCategory(current->code, category)) {
      index = r.withoutReseed().intInclusive(5);
      if (index >= current->drawIndex) ++index;
    } else if (randomValueNext) {
      index = *randomValueNext;
    } else {
      index = r.reseeded().intInclusive(6);
    }
    repeatCount = 0;
  }
  randomValueNext = index;
  Piece code = codeAt(category, index);
  if (index == kBonusIndex) {
    // The bonus donut needs a second lucky draw; a miss tries again next frame.
    constexpr int kLucky = 3;
    if (r.reseeded().intInclusive(6) != kLucky) {
      setTimer(kPreview, 1);
      return;
    }
    code = kBonusCode;
  }
  g.spawnedMini = code;
  // The old preview leaves by the region clear of its square; it is
  // replaced, so destroyed rather than kept out of play for the level.
  for (rt::Entity* e : game.world.clearRegion(rt::Rect::fromSize(kPreviewX, kPreviewY, 10, 10),
                                              game.kinds.previews))
    e->destroy();
  const PieceCode* piece = findPieceCode(code);
  game.world.create<Preview>(kPreviewX, kPreviewY, Depth::kPiece, game,
                             game.kinds.previews[tableIndex(*piece)]);
  randomed = code;
}

void Randomer::mainPartRandoms() {
  g.spawned = randomed;
  putPieceOnMain_(game);
  askForPreview(game);
}

void Randomer::differentPartRandoms() {
  if (g.spawned == kBonusCode) return;
  std::vector<Piece> candidates;
  for (Piece code : worldCodes(worldOf(g.level)))
    if (code != g.spawned) candidates.push_back(code);
  rt::Random& r = game.random();
  randomed = candidates[r.reseeded().intInclusive(static_cast<int>(candidates.size()) - 1)];
}

Randomer* randomer(Game& game) {
  return static_cast<Randomer*>(game.world.first(game.kinds.randomer));
}

void Randomer::fields(FieldVisitor& v) {
  v("randomed", randomed);
  v("repeatCount", repeatCount);
  v("playBonusDonutSound", playBonusDonutSound);
  v("randomValueNext", randomValueNext);
}

SoundRows Randomer::sounds(const Game& game) {
  return {soundRow<&Randomer::playBonusDonutSound>(game.kinds.randomer, SoundFlag::kRaised,
                                                   "snd_bonusSound")};
}

void piecesStartValues(Game& game) {
  askForPreviewAndPiece(game);
  game.g.spawned = Piece{};
}

}  // namespace game
