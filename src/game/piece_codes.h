// Piece codes: which parts a piece is made of, its category and draw index,
// and the preview kind that announces it.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class Category { Single, Pair, Triple };

inline constexpr int kBonusCode = 6;
inline constexpr int kBonusIndex = 6;

struct PieceCode {
  int code = 0;
  int drawIndex = 0;        // 0..5 in its category, 6 for the bonus donut
  std::vector<int> kinds;   // part kinds in creation order; empty for the donut
  std::string previewKind;  // part12Mini, bonusDonutMini ...
};

// nullptr for a number that is no piece code.
const PieceCode* findPieceCode(int code);
// The code at a draw index (0..5) of a category; 6 is the bonus donut.
int codeAt(Category category, int index);
// Which category a code belongs to; the bonus donut belongs to none, so false.
bool inCategory(int code, Category category);
// Every code that a world's pieces may have: 0..6, or all nineteen in world 3.
const std::vector<int>& worldCodes(int world);
// All nineteen codes in table order.
const std::vector<PieceCode>& allPieceCodes();
// Where a code stands in that table (as Kinds::previews does).
inline std::size_t tableIndex(const PieceCode& piece) { return &piece - allPieceCodes().data(); }

}  // namespace game
