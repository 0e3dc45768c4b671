// Piece codes: which parts a piece is made of, its category and draw index,
// and the preview kind that announces it.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class Category { kSingle, kPair, kTriple };

// A piece code (`spawned`, `spawnedMini`, the randomer's `randomed`): a
// single part of kind k is k - 1 (0..5), a pair or a triple the digits of
// its kinds (12 .. 61, 123 .. 612), the bonus donut 6. Its number is what
// dumps show and the preview pictures are named by.
enum class Piece {};
inline constexpr Piece kBonusCode{6};
inline constexpr int kBonusIndex = 6;

constexpr int codeNumber(Piece code) { return static_cast<int>(code); }
// The code of the single part of kind 1..6.
constexpr Piece singlePart(int kind) { return Piece{kind - 1}; }
// The kind 1..6 of a single part's code, 0 for any other piece.
constexpr int singleKind(Piece code) {
  return codeNumber(code) >= 0 && codeNumber(code) <= 5 ? codeNumber(code) + 1 : 0;
}

struct PieceCode {
  Piece code{};
  int drawIndex = 0;        // 0..5 in its category, 6 for the bonus donut
  std::vector<int> kinds;   // part kinds in creation order; empty for the donut
  std::string previewKind;  // part12Mini, bonusDonutMini ...
};

// nullptr for a number that is no piece code.
const PieceCode* findPieceCode(Piece code);
// The code at a draw index (0..5) of a category; 6 is the bonus donut.
Piece codeAt(Category category, int index);
// Which category a code belongs to; the bonus donut belongs to none, so false.
bool inCategory(Piece code, Category category);
// Every code that a world's pieces may have: 0..6, or all nineteen in a
// world of pairs and triples.
const std::vector<Piece>& worldCodes(int world);
// All nineteen codes in table order.
const std::vector<PieceCode>& allPieceCodes();
// Where a code stands in that table (as Kinds::previews does).
inline std::size_t tableIndex(const PieceCode& piece) { return &piece - allPieceCodes().data(); }

}  // namespace game
