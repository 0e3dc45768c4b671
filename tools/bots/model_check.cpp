// The model of the rules checked against the game: the same players play
// every level in both, and their win rates should agree within a few points.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "balance.h"
#include "game/level_table.h"
#include "model_play.h"
#include "view.h"

namespace bots {

// Lays out one cell per level and player, then numbers all games in a row so that dividing by
// games gives the cell: with 200 games a cell, job 450 belongs to cell 2. The job number is also
// the seed, so a game's random numbers don't depend on the thread that plays it.
std::vector<ModelCell> playModelCheck(int games, unsigned threads,
                                      const std::vector<std::string>& players) {
  std::vector<ModelCell> cells;
  for (const std::string& scene : levelScenes())
    for (const std::string& player : players) cells.push_back({levelRules(scene).number, player});
  std::mutex lock;
  forEachJob(static_cast<std::int64_t>(cells.size()) * games, threads, [&](std::int64_t job) {
    ModelCell& cell = cells[static_cast<std::size_t>(job / games)];
    // The code holds the world in its tens and the sublevel in its units: 32 gives world 3,
    // sublevel 2.
    const int code = game::chainCode(cell.level);
    const Model model(code / 10, code % 10);
    const bool won = playInModel(model, cell.player, static_cast<std::uint64_t>(job)).won;
    // Taken only once the game is over, so games run side by side and just the counting is
    // serialised.
    std::lock_guard<std::mutex> hold(lock);
    ++cell.games;
    cell.wins += won;
  });
  return cells;
}

std::string modelCheckTable(const std::vector<Cell>& cells, const std::vector<ModelCell>& model) {
  std::vector<std::string> players;
  for (const ModelCell& m : model)
    if (std::find(players.begin(), players.end(), m.player) == players.end())
      players.push_back(m.player);
  if (players.empty()) return {};
  std::ostringstream out;
  out << "The model the search player plays its continuations in, against the game: levels "
      << "won without boosts by the same players, in the game (the runs above) and in the "
      << "model (the games a level in brackets).\n\n| Level |";
  for (const std::string& p : players) {
    // Never the end, as each name was collected from these same cells. The first cell's count
    // stands for all levels because playModelCheck gives every cell equally many games.
    const auto m =
        std::find_if(model.begin(), model.end(), [&](const ModelCell& c) { return c.player == p; });
    out << ' ' << p << ": game / model (" << m->games << ") |";
  }
  out << "\n|---|";
  for (std::size_t i = 0; i < players.size(); ++i) out << "---|";
  out << '\n';
  double worst = 0;
  std::vector<double> gameSum(players.size()), modelSum(players.size());
  for (int level = 1; level <= 15; ++level) {
    out << "| " << level << " |";
    for (std::size_t i = 0; i < players.size(); ++i) {
      const std::string& p = players[i];
      const Cell* game = findCell(cells, level, p, false);
      const auto m = std::find_if(model.begin(), model.end(), [&](const ModelCell& c) {
        return c.level == level && c.player == p;
      });
      if (!game || m == model.end()) {
        out << " – |";
        continue;
      }
      char text[48];
      std::snprintf(text, sizeof text, " %.0f %% / %.1f %% |", game->winRate(), m->winRate());
      out << text;
      // Uses the unrounded rates, so it can differ a little from what the printed cells suggest.
      worst = std::max(worst, std::abs(game->winRate() - m->winRate()));
      gameSum[i] += game->winRate();
      modelSum[i] += m->winRate();
    }
    out << '\n';
  }
  out << "| all |";
  for (std::size_t i = 0; i < players.size(); ++i) {
    char text[48];
    std::snprintf(text, sizeof text, " %.1f %% / %.1f %% |", gameSum[i] / 15, modelSum[i] / 15);
    out << text;
  }
  out << '\n';
  // One standard error of a rate near 50 % over 100 runs is 5 points.
  char text[200];
  // The quarter comes from averaging fifteen levels, which divides the error by sqrt(15), about
  // 3.9: at 100 runs, 5 points for a level become about 1.3 for the mean.
  std::snprintf(text, sizeof text,
                "\nThe largest difference of a level: %.1f points; a level's rate in the game "
                "is known to about 50 / sqrt(runs) points either way, the mean of all fifteen "
                "to a quarter of that.\n",
                worst);
  out << text;
  return out.str();
}

}  // namespace bots
