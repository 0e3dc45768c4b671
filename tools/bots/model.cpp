#include "model.h"

#include <bit>
#include <vector>

#include "game/globals.h"
#include "game/level_table.h"
#include "game/piece_codes.h"
#include "scoring/hand.h"
#include "scoring/tries.h"

namespace bots {

namespace {

constexpr int kCompletionHalfPoints = 12;

struct Pieces {
  std::vector<PieceInfo> info;
  // table places by category and draw index 0..5; the donut's place
  std::array<std::array<int, 6>, 3> at{};
  int bonus = 0;

  Pieces() {
    for (const game::PieceCode& c : game::allPieceCodes()) {
      PieceInfo p;
      p.code = c.code;
      for (int k : c.kinds) p.mask |= 1u << k;
      p.size = c.kinds.empty() ? 1 : static_cast<int>(c.kinds.size());
      p.drawIndex = c.drawIndex;
      p.category = -1;
      for (game::Category cat :
           {game::Category::kSingle, game::Category::kPair, game::Category::kTriple})
        if (game::inCategory(c.code, cat)) p.category = static_cast<int>(cat);
      info.push_back(p);
    }
    for (int cat = 0; cat < 3; ++cat)
      for (int i = 0; i < 6; ++i)
        at[cat][i] = pieceOf(game::codeAt(static_cast<game::Category>(cat), i));
    bonus = pieceOf(game::kBonusCode);
  }
};

const Pieces& pieces() {
  static const Pieces kPieces;
  return kPieces;
}

// One kind, uniformly, of those in a mask.
unsigned pickBit(unsigned mask, FastRng& rng) {
  int skip = rng.below(std::popcount(mask));
  for (unsigned m = mask;; m &= m - 1)
    if (skip-- == 0) return m & (~m + 1);
}

}  // namespace

const PieceInfo& pieceInfo(int piece) { return pieces().info[static_cast<std::size_t>(piece)]; }

int pieceOf(game::Piece code) {
  const auto& all = game::allPieceCodes();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].code == code) return static_cast<int>(i);
  return -1;
}

int Position::count(int n) const { return std::popcount(static_cast<unsigned>(mask[n])); }

Model::Model(int world, int subLevel)
    : world_(world), subLevel_(subLevel), levelCode_(world * 10 + subLevel) {
  tryLimit_ = game::tryLimit(world);
  if (const game::LevelInfo* info = game::levelInfo(world, subLevel))
    goalHalf_ = static_cast<int>(info->goal * 2);
  handRange_ = game::handDrawRange(world, subLevel);
  const std::span<const game::IceRule> all = game::iceRules();
  std::size_t first = 0, n = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].level == levelCode_ && n++ == 0) first = i;
  ice_ = all.subspan(first, n);
}

Position Model::start(FastRng& rng) const {
  // The first preview draw brings the first piece, a second draw the next.
  Position p;
  drawPreview(p, rng);
  p.piece = p.preview;
  drawPreview(p, rng);
  return p;
}

bool Model::fits(const Position& p, int n) const {
  if (n == p.frozen) return false;
  const PieceInfo& piece = pieceInfo(p.piece);
  if (piece.mask == 0) return p.mask[n] != kAllKinds;
  return (p.mask[n] & piece.mask) == 0;
}

bool Model::fitsAnywhere(const Position& p) const {
  for (int n = 1; n <= 6; ++n)
    if (fits(p, n)) return true;
  return false;
}

void Model::drawPreview(Position& p, FastRng& rng) const {
  const Pieces& all = pieces();
  for (;;) {
    // World 3 first picks a single part (25 in 30), a pair (3) or a triple (2).
    int category = 0;
    if (world_ == 3) {
      const int v = rng.below(30);
      category = v < 25 ? 0 : v < 28 ? 1 : 2;
    }
    int index;
    if (p.repeats < 2) {
      index = rng.below(7);
    } else {
      // After two repeats the next piece differs from the announced one.
      const PieceInfo& shown = pieceInfo(p.preview);
      if (shown.category == category) {
        index = rng.below(6);
        if (index >= shown.drawIndex) ++index;
      } else {
        index = p.lastIndex >= 0 ? p.lastIndex : rng.below(7);
      }
      p.repeats = 0;
    }
    p.lastIndex = index;
    if (index < 6) {
      p.preview = all.at[static_cast<std::size_t>(category)][static_cast<std::size_t>(index)];
      return;
    }
    // The donut needs a second lucky draw, one in seven; a miss draws again.
    if (rng.below(7) == 3) {
      p.preview = all.bonus;
      return;
    }
  }
}

void Model::useBoosts(Position& p, FastRng& rng) const {
  if (!p.boosts) return;
  if (p.frozen) {
    p.frozen = 0;
    p.ice = game::IceNow::kThawed;
  }
  if (tryLimit_ - p.tries == 1 && p.extraTries > 0) {
    --p.tries;
    --p.extraTries;
  }
  if (p.skips == 0 || fitsAnywhere(p)) return;
  // Any other piece of the world comes instead; a skipped donut brings the
  // announced piece. Either way a new preview follows.
  --p.skips;
  const std::vector<game::Piece>& codes = game::worldCodes(world_);
  if (p.piece == pieces().bonus) {
    p.piece = p.preview;
  } else {
    const game::Piece current = pieceInfo(p.piece).code;
    int pick = rng.below(static_cast<int>(codes.size()) - 1);
    if (codes[static_cast<std::size_t>(pick)] == current) pick = static_cast<int>(codes.size()) - 1;
    p.piece = pieceOf(codes[static_cast<std::size_t>(pick)]);
  }
  drawPreview(p, rng);
}

Outcome Model::send(Position& p, int n, FastRng& rng) const {
  if (n == p.frozen) return Outcome::kPlaying;  // the tap is refused
  const int triesLeft = tryLimit_ - ++p.tries;
  if (!fits(p, n)) {
    // Back it comes, and only the preview is drawn anew.
    drawPreview(p, rng);
    return p.tries >= tryLimit_ ? Outcome::kLost : Outcome::kPlaying;
  }
  const PieceInfo& piece = pieceInfo(p.piece);
  if (piece.mask == 0) {
    p.mask[n] |= static_cast<std::uint8_t>(pickBit(~p.mask[n] & kAllKinds, rng));
  } else {
    p.mask[n] |= static_cast<std::uint8_t>(piece.mask);
    if (p.preview == p.piece) p.repeats += piece.size;
  }
  const bool completes = p.mask[n] == kAllKinds;
  if (completes) complete(p, n, rng);
  // The hand's chance comes after the clears, and never with one try left
  // before them.
  if (handRange_ > 0 && triesLeft > 1 && rng.below(handRange_ + 1) == game::kHandComes)
    hand(p, rng);
  p.piece = p.preview;
  drawPreview(p, rng);
  if (p.halfPoints >= goalHalf_) return Outcome::kWon;
  return !completes && p.tries >= tryLimit_ ? Outcome::kLost : Outcome::kPlaying;
}

void Model::complete(Position& p, int n, FastRng& rng) const {
  p.mask[n] = 0;
  p.tries = 0;
  // Every other circle holding three to five parts is emptied for 1 to 3
  // points at once; a frozen circle keeps its parts.
  int points = p.halfPoints;
  for (int m = 1; m <= 6; ++m) {
    const int c = p.count(m);
    if (m == p.frozen || c < 3 || c > 5) continue;
    points += 2 * (c - 2);
    p.mask[m] = 0;
  }
  applyIce(p, points, n, rng);
  // The stars then come in half a point at a time, each score seen by the ice.
  for (int star = 1; star <= kCompletionHalfPoints; ++star) applyIce(p, points + star, 0, rng);
  p.halfPoints = points + kCompletionHalfPoints;
}

void Model::applyIce(Position& p, int halfPoints, int completed, FastRng& rng) const {
  const double s = halfPoints / 2.0;
  bool freeze = false, thaw = false, rearm = false;
  for (const game::IceRule& r : ice_) {
    if (p.ice != r.needs || s < r.from || (r.below > 0 && s >= r.below)) continue;
    if (r.action == game::IceAction::kFreeze) {
      freeze = true;
      p.ice = game::IceNow::kFreezeRequested;
    } else {
      thaw = true;
      rearm = r.action == game::IceAction::kThawAndRearm;
      p.ice = game::IceNow::kThawRequested;
    }
  }
  if (freeze) {
    // Never the circle whose completion marker still lies on it.
    int n;
    do n = rng.below(6) + 1;
    while (n == completed);
    p.frozen = n;
    p.ice = game::IceNow::kFrozen;
  }
  if (thaw) {
    p.frozen = 0;
    p.ice = rearm ? game::IceNow::kArmed : game::IceNow::kThawed;
  }
}

game::IceNow Model::iceAfterThaw(int halfPoints) const {
  const double s = halfPoints / 2.0;
  for (const game::IceRule& r : ice_)
    if (r.action == game::IceAction::kThawAndRearm && s >= r.from && (r.below == 0 || s < r.below))
      return game::IceNow::kArmed;
  return game::IceNow::kThawed;
}

void Model::hand(Position& p, FastRng& rng) const {
  // A circle holding a part, and one of its kinds, each uniformly.
  unsigned holding = 0;
  for (int n = 1; n <= 6; ++n)
    if (p.mask[n]) holding |= 1u << n;
  if (!holding) return;
  const int n = std::countr_zero(pickBit(holding, rng));
  p.mask[n] &= static_cast<std::uint8_t>(~pickBit(p.mask[n], rng));
}

}  // namespace bots
