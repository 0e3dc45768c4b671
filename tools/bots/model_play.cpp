/*
 * Lets a player written for the screen play in the fast model. Each move turns the position into a
 * Sight, asks the player for a circle and sends the piece there, until the model reports a win or
 * a loss or the move cap is reached. The reverse reading rebuilds a position from a Sight, so that
 * the model can go on from a board as seen.
 */
#include "model_play.h"

#include "ads/extra_life_button.h"
#include "ads/skip_button.h"

namespace bots {

namespace {

// Far more moves than any level lasts: a player that keeps tapping the
// frozen circle is stopped here.
constexpr int kMostMoves = 5000;

std::vector<int> kindsIn(unsigned mask) {
  std::vector<int> out;
  for (int k = 1; k <= 6; ++k)
    if (mask & (1u << k)) out.push_back(k);
  return out;
}

}  // namespace

Sight sightOf(const Model& model, const Position& p) {
  Sight s;
  s.inLevel = true;
  s.world = model.world();
  s.subLevel = model.subLevel();
  for (int n = 1; n <= 6; ++n) {
    CircleSight& c = s.circles[n];
    for (int k = 1; k <= 6; ++k) c.holds[k] = p.mask[n] & (1u << k);
    c.count = p.count(n);
    c.frozen = n == p.frozen;
  }
  s.frozenCircle = p.frozen != 0;
  const PieceInfo& piece = pieceInfo(p.piece);
  const PieceInfo& preview = pieceInfo(p.preview);
  s.pieceCode = piece.code;
  s.pieceKinds = kindsIn(piece.mask);
  s.bonus = piece.mask == 0;
  s.pieceWaiting = true;
  s.previewCode = preview.code;
  s.previewKinds = kindsIn(preview.mask);
  s.previewBonus = preview.mask == 0;
  s.score = p.halfPoints / 2.0;
  s.goal = model.goalHalfPoints() / 2.0;
  s.tries = p.tries;
  s.tryNumber = model.tryLimit();
  s.rewardedReady = p.boosts;
  // The buttons count boosts used while the position counts boosts left, hence the subtraction.
  // Without boosts none are left, so both counts read as used up.
  s.skip.count = game::SkipButton::kMostSkips - p.skips;
  s.extraLife.count = game::ExtraLifeButton::kMostTries - p.extraTries;
  return s;
}

Position positionOf(const Sight& s) {
  Position p;
  for (int n = 1; n <= 6; ++n) {
    for (int k = 1; k <= 6; ++k)
      if (s.circles[n].holds[k]) p.mask[n] |= static_cast<std::uint8_t>(1u << k);
    if (s.circles[n].frozen) p.frozen = n;
  }
  p.tries = s.tries;
  // Adding a half before the cast rounds to the nearest half point: 7.5 becomes 15.
  p.halfPoints = static_cast<int>(s.score * 2 + 0.5);
  p.piece = s.pieceCode ? pieceOf(*s.pieceCode) : -1;
  p.preview = pieceOf(s.previewCode);
  // A missing or unknown piece takes table place 0, because pieceInfo indexes its table unchecked
  // and -1 would read outside it.
  if (p.piece < 0) p.piece = 0;
  if (p.preview < 0) p.preview = 0;
  p.lastIndex = pieceInfo(p.preview).drawIndex;
  return p;
}

ModelRun playInModel(const Model& model, const std::string& name, std::uint64_t seed, bool boosts) {
  const std::unique_ptr<Player> player = makePlayer(name);
  FastRng rng(seed);
  // The player draws from a generator of its own, so its choices never use up the model's numbers.
  Rng choices(seed);
  Position p = model.start(rng);
  p.boosts = boosts;
  if (boosts) {
    p.skips = game::SkipButton::kMostSkips;
    p.extraTries = game::ExtraLifeButton::kMostTries;
  }
  ModelRun run;
  for (int move = 0; move < kMostMoves; ++move) {
    // Must come before the sight is built, so that the player sees the board after a thaw or a
    // skip.
    model.useBoosts(p, rng);
    const Outcome o = model.send(p, player->choose(sightOf(model, p), choices), rng);
    if (o == Outcome::kPlaying) continue;
    run.won = o == Outcome::kWon;
    break;
  }
  run.halfPoints = p.halfPoints;
  return run;
}

}  // namespace bots
