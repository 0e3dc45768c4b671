#include "players.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "search.h"

namespace bots {

namespace {

constexpr unsigned kAllKinds = 0x7e;  // bits 1..6

unsigned maskOf(const std::vector<int>& kinds) {
  unsigned m = 0;
  for (int k : kinds) m |= 1u << k;
  return m;
}

// The board as the preview player imagines it, a move or two ahead.
struct Board {
  std::array<unsigned, 7> mask{};
  std::array<int, 7> count{};
  int frozen = 0;

  explicit Board(const Sight& s) {
    for (int n = 1; n <= 6; ++n) {
      for (int k = 1; k <= 6; ++k)
        if (s.circles[n].holds[k]) mask[n] |= 1u << k;
      count[n] = s.circles[n].count;
      if (s.circles[n].frozen) frozen = n;
    }
  }
  bool takes(int n, unsigned piece, bool bonus) const {
    if (n == frozen || count[n] >= 6) return false;
    return bonus ? (mask[n] & kAllKinds) != kAllKinds : (mask[n] & piece) == 0;
  }
  // Lays the piece down; the points it brings at once (a completion and the
  // partial clears that come with it).
  double place(int n, unsigned piece, bool bonus) {
    if (bonus) {
      // The donut fills one free place; which one does not change the count.
      const unsigned free = ~mask[n] & kAllKinds;
      piece = free & (~free + 1);
    }
    mask[n] |= piece;
    count[n] += std::popcount(piece);
    if (count[n] < 6) return 0;
    double points = 6;
    for (int m = 1; m <= 6; ++m) {
      if (m == n || count[m] < 3) continue;
      points += count[m] - 2;
      mask[m] = 0;
      count[m] = 0;
    }
    mask[n] = 0;
    count[n] = 0;
    return points;
  }
  // How promising the board is: parts gathered on few circles complete
  // sooner, and a kind that no circle can take is a piece sent back.
  double value() const {
    double v = 0;
    for (int n = 1; n <= 6; ++n)
      if (n != frozen) v += count[n] * count[n];
    for (int k = 1; k <= 6; ++k) {
      bool taken = false;
      for (int n = 1; n <= 6 && !taken; ++n) taken = takes(n, 1u << k, false);
      if (!taken) v -= kDeadKind;
    }
    return v;
  }
  static constexpr double kPoint = 10;     // a point is worth more than any board
  static constexpr double kDeadKind = 4;   // a kind no circle takes
  static constexpr double kDeadNext = 40;  // the announced piece would come back
};

int pickOne(const std::vector<int>& options, Rng& rng) {
  if (options.empty()) return 1;
  return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng)];
}

std::vector<int> openCircles(const Sight& s) {
  std::vector<int> out;
  for (int n = 1; n <= 6; ++n)
    if (!s.circles[n].frozen) out.push_back(n);
  return out;
}

std::vector<int> fittingCircles(const Sight& s) {
  std::vector<int> out;
  for (int n = 1; n <= 6; ++n)
    if (fits(s, n)) out.push_back(n);
  return out;
}

// Where it fits, anywhere; sent back when it fits nowhere.
class RandomPlayer : public Player {
 public:
  std::string_view name() const override { return "random"; }
  int choose(const Sight& s, Rng& rng) override {
    const std::vector<int> fit = fittingCircles(s);
    return pickOne(fit.empty() ? openCircles(s) : fit, rng);
  }
};

// The circle where it fits that it fills the most.
class GreedyPlayer : public Player {
 public:
  std::string_view name() const override { return "greedy"; }
  int choose(const Sight& s, Rng& rng) override {
    std::vector<int> best;
    int most = -1;
    const int size = s.bonus ? 1 : static_cast<int>(s.pieceKinds.size());
    for (int n : fittingCircles(s)) {
      const int after = s.circles[n].count + size;
      if (after > most) best.clear();
      if (after >= most) {
        most = after;
        best.push_back(n);
      }
    }
    return pickOne(best.empty() ? openCircles(s) : best, rng);
  }
};

// Two moves ahead: the waiting piece, then the one the preview announces.
class PreviewPlayer : public Player {
 public:
  std::string_view name() const override { return "preview"; }
  int choose(const Sight& s, Rng& rng) override {
    const Board now(s);
    const unsigned piece = maskOf(s.pieceKinds), next = maskOf(s.previewKinds);
    std::vector<int> best;
    double top = -std::numeric_limits<double>::infinity();
    for (int n = 1; n <= 6; ++n) {
      if (!now.takes(n, piece, s.bonus)) continue;
      Board after = now;
      const double gained = Board::kPoint * after.place(n, piece, s.bonus);
      double ahead = after.value() - Board::kDeadNext;
      for (int m = 1; m <= 6; ++m) {
        if (!after.takes(m, next, s.previewBonus)) continue;
        Board later = after;
        const double more = Board::kPoint * later.place(m, next, s.previewBonus);
        ahead = std::max(ahead, more + later.value());
      }
      const double total = gained + ahead;
      if (total > top + 1e-9) best.clear();
      if (total > top - 1e-9) {
        top = std::max(top, total);
        best.push_back(n);
      }
    }
    return pickOne(best.empty() ? openCircles(s) : best, rng);
  }
};

}  // namespace

bool fits(const Sight& s, int n) {
  const CircleSight& c = s.circles[n];
  if (c.frozen || c.count >= 6) return false;
  if (s.bonus) {
    for (int k = 1; k <= 6; ++k)
      if (!c.holds[k]) return true;
    return false;
  }
  for (int k : s.pieceKinds)
    if (c.holds[k]) return false;
  return true;
}

bool anyFit(const Sight& s) {
  for (int n = 1; n <= 6; ++n)
    if (fits(s, n)) return true;
  return false;
}

std::unique_ptr<Player> makePlayer(std::string_view name) {
  if (name == "random") return std::make_unique<RandomPlayer>();
  if (name == "greedy") return std::make_unique<GreedyPlayer>();
  if (name == "preview") return std::make_unique<PreviewPlayer>();
  if (name == "search") return makeSearchPlayer();
  return nullptr;
}

const std::vector<std::string>& playerNames() {
  static const std::vector<std::string> kNames = {"random", "greedy", "preview", "search"};
  return kNames;
}

}  // namespace bots
