/*
 * Builds the table of piece codes once and answers lookups by code, by category and draw index,
 * and by world. Its order is singles, bonus donut, pairs, triples, and anything indexed by
 * tableIndex has to follow it.
 */
#include "game/piece_codes.h"

#include "art/level_shape.h"

namespace game {

namespace {

// The kinds run in a ring, 6 being followed by 1, and the index is the first kind less one: 61
// stands at 5.
constexpr int kPairs[] = {12, 23, 34, 45, 56, 61};
constexpr int kTriples[] = {123, 234, 345, 456, 561, 612};

// Digits become kinds in creation order: 612 gives 6, 1, 2 and part612Mini.
std::vector<PieceCode> buildTable() {
  std::vector<PieceCode> t;
  for (int i = 0; i < 6; ++i)
    t.push_back({singlePart(i + 1), i, {i + 1}, "part" + std::to_string(i + 1) + "Mini"});
  t.push_back({kBonusCode, kBonusIndex, {}, "bonusDonutMini"});
  for (int i = 0; i < 6; ++i)
    t.push_back({Piece{kPairs[i]},
                 i,
                 {kPairs[i] / 10, kPairs[i] % 10},
                 "part" + std::to_string(kPairs[i]) + "Mini"});
  for (int i = 0; i < 6; ++i)
    t.push_back({Piece{kTriples[i]},
                 i,
                 {kTriples[i] / 100, kTriples[i] / 10 % 10, kTriples[i] % 10},
                 "part" + std::to_string(kTriples[i]) + "Mini"});
  return t;
}

}  // namespace

// Built on the first call and unchanged after, so pointers into it stay valid; tableIndex needs a
// reference to an element of this very table, not to a copy.
const std::vector<PieceCode>& allPieceCodes() {
  static const std::vector<PieceCode> kTable = buildTable();
  return kTable;
}

const PieceCode* findPieceCode(Piece code) {
  for (const PieceCode& p : allPieceCodes())
    if (p.code == code) return &p;
  return nullptr;
}

// A draw of 6 gives the donut whatever the category, as does any index outside 0..5.
Piece codeAt(Category category, int index) {
  if (index < 0 || index > 5) return kBonusCode;
  switch (category) {
    case Category::kSingle:
      return singlePart(index + 1);
    case Category::kPair:
      return Piece{kPairs[index]};
    case Category::kTriple:
      return Piece{kTriples[index]};
  }
  return kBonusCode;
}

// Stops at index 5, since 6 would match the donut in every category.
bool inCategory(Piece code, Category category) {
  for (int i = 0; i < 6; ++i)
    if (codeAt(category, i) == code) return true;
  return false;
}

// A world without a shape gets the plain list, 0..6.
const std::vector<Piece>& worldCodes(int world) {
  static const std::vector<Piece> kPlain = [] {
    std::vector<Piece> v;
    for (int kind = 1; kind <= 6; ++kind) v.push_back(singlePart(kind));
    v.push_back(kBonusCode);
    return v;
  }();
  static const std::vector<Piece> kAll = [] {
    std::vector<Piece> v;
    for (const PieceCode& p : allPieceCodes()) v.push_back(p.code);
    return v;
  }();
  const art::WorldShape* shape = art::worldShape(world);
  return shape && shape->pieceGroups ? kAll : kPlain;
}

}  // namespace game
