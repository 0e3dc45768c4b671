/*
 * Turns a plan into one cell per scene, player and boost setting, plays every seed of every cell
 * as one flat list of jobs over a pool of threads, and renders the filled cells as a Markdown
 * table. The list of cells is complete before the first thread starts; after that the jobs only
 * add results to cells, under one lock. The table finds its cells again by level, player and
 * boosts, and needs both boost settings of a pair to print a row.
 */
#include "balance.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include "players.h"
#include "run.h"
#include "view.h"

namespace bots {

namespace {

// An hour of play is far more than any level takes.
constexpr std::int64_t kRunFrames = 60 * 60 * 60;

// Takes its own copy because it sorts. An even count gives the mean of the middle two, so {1, 2}
// prints "1.5" and {1, 3} prints "2"; an empty list prints a dash.
template <class T>
std::string median(std::vector<T> v) {
  if (v.empty()) return "–";
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  const double value = v.size() % 2 ? static_cast<double>(v[m]) : (v[m - 1] + v[m]) / 2.0;
  char text[32];
  std::snprintf(text, sizeof text, value == static_cast<std::int64_t>(value) ? "%.0f" : "%.1f",
                value);
  return text;
}

std::string percent(double p) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f %%", p);
  return text;
}

}  // namespace

// Blocks until every job is done. The threads draw indices from one shared counter, so a long job
// holds up only its own thread. Jobs run at the same time and finish in no fixed order, so `job`
// must guard whatever it shares, and an exception leaving it would end the program.
void forEachJob(std::int64_t jobs, unsigned threads, const std::function<void(std::int64_t)>& job) {
  std::atomic<std::int64_t> next{0};
  const auto work = [&] {
    // The atomic increment hands each index to exactly one thread; each thread stops at its first
    // index past the end.
    for (std::int64_t j; (j = next++) < jobs;) job(j);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
}

std::vector<Cell> playBalance(const BalancePlan& plan) {
  std::vector<Cell> cells;
  const int seeds = plan.seeds;
  for (const std::string& scene : levelScenes())
    for (const std::string& player : plan.players)
      for (bool boosts : plan.boosts) {
        const LevelRules rules = levelRules(scene);
        Cell c;
        c.scene = scene;
        c.level = rules.number;
        c.goal = rules.goal;
        c.tryLimit = rules.tryLimit;
        c.player = player;
        c.boosts = boosts;
        cells.push_back(c);
      }
  // From here on `cells` must not grow, since the jobs hold references into it.
  std::mutex lock;
  forEachJob(static_cast<std::int64_t>(cells.size()) * seeds, plan.threads, [&](std::int64_t job) {
    // With 100 seeds, job 250 is cell 2 and seed 51. With no seeds there are no jobs, so the
    // division is never reached.
    Cell& cell = cells[static_cast<std::size_t>(job / seeds)];
    RunSetup setup;
    setup.scene = cell.scene;
    setup.player = cell.player;
    setup.seed = static_cast<std::uint64_t>(job % seeds + 1);
    setup.boosts = cell.boosts;
    setup.ads = cell.boosts ? Ads::kSimulated : Ads::kNone;
    setup.frames = kRunFrames;
    const RunResult r = playRun(setup);
    // The run itself is played outside the lock, or the threads would wait for one another.
    // Results arrive in any order, which the medians don't mind because they sort.
    std::lock_guard<std::mutex> hold(lock);
    ++cell.runs;
    cell.boostsUsed += r.boosts.total();
    cell.choices += r.choices;
    cell.thinkSeconds += r.thinkSeconds;
    cell.scoreOverGoal.push_back(
        cell.goal > 0 ? static_cast<int>(std::lround(100 * r.score / cell.goal)) : 0);
    if (r.ending == Ending::kWon) {
      ++cell.wins;
      cell.triesLeftWhenWon.push_back(r.triesLeftAtGoal);
      cell.framesToWin.push_back(r.framesToGoal);
    } else if (r.ending != Ending::kLost) {
      // Lost runs have no counter of their own: they are the runs neither won nor unfinished.
      ++cell.unfinished;
    }
  });
  return cells;
}

// The pointer leads into `cells` and holds only while that vector is neither changed nor
// destroyed.
const Cell* findCell(const std::vector<Cell>& cells, int level, const std::string& player,
                     bool boosts) {
  for (const Cell& c : cells)
    if (c.level == level && c.player == player && c.boosts == boosts) return &c;
  return nullptr;
}

std::string balanceTable(const std::vector<Cell>& cells, int seeds) {
  std::ostringstream out;
  out << "Seeds 1 to " << seeds << " of every level for each player; \"with boosts\" "
      << "watches simulated rewarded videos for a skip when no circle takes the piece, an "
      << "extra try at the last try and a thaw when a circle is frozen. Tries left and frames "
      << "(at 60 per second, ad cards not counted) are medians over the won runs, the score "
      << "reached (a share of the goal) the median over all runs, each without / with boosts; "
      << "the time to think is the mean per circle chosen.\n\n";
  out << "| Level | Goal | Tries | Player | Won | Won with boosts | Tries left when won | "
         "Score reached | Frames to win | Boosts per run | Think per move |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  std::int64_t unfinished = 0;
  std::vector<std::string> players;
  for (const Cell& c : cells)
    if (std::find(players.begin(), players.end(), c.player) == players.end())
      players.push_back(c.player);
  for (int level = 1; level <= 15; ++level)
    for (const std::string& player : players) {
      const Cell* plain = findCell(cells, level, player, false);
      const Cell* boosted = findCell(cells, level, player, true);
      if (!plain || !boosted) continue;
      unfinished += plain->unfinished + boosted->unfinished;
      char boostsPerRun[16], think[32];
      std::snprintf(boostsPerRun, sizeof boostsPerRun, "%.1f",
                    boosted->runs ? static_cast<double>(boosted->boostsUsed) / boosted->runs : 0);
      // Both settings are pooled by number of choices, so the one with more choices weighs more in
      // the mean.
      const std::int64_t choices = plain->choices + boosted->choices;
      const double ms =
          choices ? 1000 * (plain->thinkSeconds + boosted->thinkSeconds) / choices : 0;
      // Short times get three decimals: 0.04 ms prints as "0.040 ms" instead of "0.0 ms".
      std::snprintf(think, sizeof think, ms < 0.1 ? "%.3f ms" : "%.1f ms", ms);
      out << "| " << level << " | " << plain->goal << " | " << plain->tryLimit << " | " << player
          << " | " << percent(plain->winRate()) << " | " << percent(boosted->winRate()) << " | "
          << median(plain->triesLeftWhenWon) << " / " << median(boosted->triesLeftWhenWon) << " | "
          << median(plain->scoreOverGoal) << " % / " << median(boosted->scoreOverGoal) << " % | "
          << median(plain->framesToWin) << " / " << median(boosted->framesToWin) << " | "
          << boostsPerRun << " | " << think << " |\n";
    }
  if (unfinished > 0)
    out << "\n" << unfinished << " runs ended neither won nor lost (out of frames or locked).\n";
  return out.str();
}

}  // namespace bots
