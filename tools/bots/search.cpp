#include "search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ads/extra_life_button.h"
#include "ads/skip_button.h"
#include "game/globals.h"
#include "model_play.h"

namespace bots {

namespace {

// A continuation plays on until this many completions after the move, or
// the end of the level, and never longer than this many moves.
constexpr int kHorizon = 2;
constexpr int kLongest = 400;
// The chance of losing the tries before one more completion: a continuation
// that lives to its horizon is worth the chance of living through the
// completions still needed for the goal.
constexpr double kRisk = 0.1;
// An extra try still to be had makes a lost window less likely: what the
// horizon is worth grows by this share for each.
constexpr double kExtraTryWorth = 0.15;

// Does the announced piece still find a circle once circle n holds `after`?
bool nextFits(const Position& p, int n, unsigned after) {
  const unsigned next = pieceInfo(p.preview).mask;
  if (next == 0) return true;
  for (int k = 1; k <= 6; ++k)
    if (k != p.frozen && ((k == n ? after : p.mask[k]) & next) == 0) return true;
  return false;
}

// How the continuations play: where the piece fits and fills the most, a
// completion first, sparing a placement that leaves the announced piece no
// circle; a bounce for a new preview when every placement would.
int quickMove(const Model& m, const Position& p, FastRng& rng) {
  const PieceInfo& piece = pieceInfo(p.piece);
  int best = 0, bestValue = std::numeric_limits<int>::min(), ties = 0, bounce = 0;
  for (int n = 1; n <= 6; ++n) {
    if (n == p.frozen) continue;
    if (!m.fits(p, n)) {
      if (!bounce) bounce = n;
      continue;
    }
    unsigned after = p.mask[n] | piece.mask;
    if (piece.mask == 0) {
      // The donut fills one free place; which one does not change the count.
      const unsigned free = ~after & kAllKinds;
      after |= free & (~free + 1);
    }
    const int filled = std::popcount(after);
    int value = filled == 6 ? 100 : filled;
    if (filled < 6 && !nextFits(p, n, after)) value -= 50;
    if (value > bestValue) {
      best = n;
      bestValue = value;
      ties = 1;
    } else if (value == bestValue && rng.below(++ties) == 0) {
      best = n;
    }
  }
  // With a skip to come the announced piece costs no try if it fits nowhere.
  const bool skipAhead = p.boosts && p.skips > 0;
  if (bounce && (best == 0 || (bestValue < 0 && !skipAhead && m.tryLimit() - p.tries >= 2)))
    return bounce;
  return best ? best : 1;
}

// One continuation after sending the piece to circle n: 1 if it wins, 0 if
// it loses, and what its horizon is worth if it gets there.
double playOut(const Model& m, Position p, int n, FastRng rng) {
  Outcome o = m.send(p, n, rng);
  int completions = p.tries == 0;  // a completion gives every try back
  for (int i = 0; o == Outcome::kPlaying && i < kLongest; ++i) {
    if (completions >= kHorizon) break;
    m.useBoosts(p, rng);
    // Nothing changes the board while a piece that fits nowhere comes back.
    if (!m.fitsAnywhere(p)) return 0;
    o = m.send(p, quickMove(m, p, rng), rng);
    completions += p.tries == 0;
  }
  if (o != Outcome::kPlaying) return o == Outcome::kWon ? 1 : 0;
  constexpr double kHalfPointsPerCompletion = 12;
  return (1 + kExtraTryWorth * p.extraTries) *
         std::pow(1 - kRisk, (m.goalHalfPoints() - p.halfPoints) / kHalfPointsPerCompletion);
}

class SearchPlayer : public Player {
 public:
  explicit SearchPlayer(int rollouts) : rollouts_(rollouts) {}
  std::string_view name() const override { return "search"; }

  int choose(const Sight& s, Rng& rng) override {
    const Model& model = modelFor(s);
    remember(s, model);
    Position p = positionOf(s);
    p.repeats = repeats_;
    p.ice = ice_;
    // A video once seen ready: the boosts are there, up to their limits.
    boosts_ = boosts_ || s.rewardedReady;
    p.boosts = boosts_;
    if (boosts_) {
      p.skips = game::SkipButton::kMostSkips - s.skip.count;
      p.extraTries = game::ExtraLifeButton::kMostTries - s.extraLife.count;
    }
    const std::vector<int> moves = movesWorthWeighing(model, p);
    int choice = moves.empty() ? firstOpen(s) : moves.front();
    if (moves.size() > 1) choice = weigh(model, p, moves, rng);
    last_ = Decision{model.fits(p, choice), p.piece, p.preview};
    return choice;
  }

 private:
  struct Decision {
    bool placed = false;
    int piece = 0, preview = 0;
  };

  const Model& modelFor(const Sight& s) {
    if (!model_ || model_->world() != s.world || subLevel_ != s.subLevel) {
      model_.emplace(s.world, s.subLevel);
      subLevel_ = s.subLevel;
    }
    return *model_;
  }

  // What the screen does not show but the player has seen: the repeats the
  // generator has counted, and whether the ice may come again.
  void remember(const Sight& s, const Model& model) {
    if (s.visit != visit_ || !last_) {
      visit_ = s.visit;
      repeats_ = 0;
      ice_ = game::IceNow::kArmed;
    } else if (last_->placed && last_->piece == last_->preview) {
      const PieceInfo& piece = pieceInfo(last_->piece);
      if (piece.mask != 0) repeats_ += piece.size;
      // Two repeats make the draw after the next piece a forced one.
      if (repeats_ >= 2) repeats_ = 0;
    }
    const int halfPoints = static_cast<int>(s.score * 2 + 0.5);
    if (s.frozenCircle)
      ice_ = game::IceNow::kFrozen;
    else if (ice_ == game::IceNow::kFrozen)
      ice_ = model.iceAfterThaw(halfPoints);
  }

  // Every circle the piece fits (one of each board alike), and a bounce
  // while a try would be left after it.
  static std::vector<int> movesWorthWeighing(const Model& model, const Position& p) {
    std::vector<int> moves;
    int bounce = 0;
    for (int n = 1; n <= 6; ++n) {
      if (n == p.frozen) continue;
      if (!model.fits(p, n)) {
        if (!bounce) bounce = n;
        continue;
      }
      const bool seen =
          std::any_of(moves.begin(), moves.end(), [&](int m) { return p.mask[m] == p.mask[n]; });
      if (!seen) moves.push_back(n);
    }
    if (bounce && !moves.empty() && model.tryLimit() - p.tries >= 2) moves.push_back(bounce);
    return moves;
  }

  static int firstOpen(const Sight& s) {
    for (int n = 1; n <= 6; ++n)
      if (!s.circles[n].frozen) return n;
    return 1;
  }

  // The same continuations' random numbers for every move, so the moves
  // differ by the move and not by the luck of their draws. The better half
  // of the moves goes on to twice the continuations, until one is left or
  // the last ones have had kGrowth times the first round.
  int weigh(const Model& model, const Position& p, const std::vector<int>& moves, Rng& rng) {
    struct Weighed {
      int circle;
      double sum = 0;
    };
    std::vector<Weighed> left;
    for (int n : moves) left.push_back({n});
    const int most = rollouts_ * kGrowth;
    std::vector<std::uint64_t> seeds(static_cast<std::size_t>(most));
    for (std::uint64_t& seed : seeds) seed = rng();
    int played = 0;
    for (int upTo = rollouts_; left.size() > 1 && played < most; upTo *= 2) {
      for (Weighed& w : left)
        for (int i = played; i < upTo; ++i)
          w.sum += playOut(model, p, w.circle, FastRng(seeds[static_cast<std::size_t>(i)]));
      played = upTo;
      std::stable_sort(left.begin(), left.end(),
                       [](const Weighed& a, const Weighed& b) { return a.sum > b.sum; });
      left.resize((left.size() + 1) / 2);
    }
    return left.front().circle;
  }

  static constexpr int kGrowth = 4;
  int rollouts_;
  std::optional<Model> model_;
  int subLevel_ = 0;
  int visit_ = -1;
  int repeats_ = 0;
  game::IceNow ice_ = game::IceNow::kArmed;
  std::optional<Decision> last_;
  bool boosts_ = false;
};

}  // namespace

std::unique_ptr<Player> makeSearchPlayer(int rollouts) {
  return std::make_unique<SearchPlayer>(rollouts);
}

}  // namespace bots
