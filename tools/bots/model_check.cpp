// The model of the rules checked against the game: the same players play
// every level in both, and their win rates should agree within a few points.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include "balance.h"
#include "game/level_table.h"
#include "model_play.h"
#include "view.h"

namespace bots {

std::vector<ModelCell> playModelCheck(int games, unsigned threads,
                                      const std::vector<std::string>& players) {
  std::vector<ModelCell> cells;
  for (const std::string& scene : levelScenes())
    for (const std::string& player : players) cells.push_back({levelRules(scene).number, player});
  const std::int64_t jobs = static_cast<std::int64_t>(cells.size()) * games;
  std::atomic<std::int64_t> next{0};
  std::mutex lock;
  const auto work = [&] {
    for (std::int64_t job; (job = next++) < jobs;) {
      ModelCell& cell = cells[static_cast<std::size_t>(job / games)];
      const int code = game::chainCode(cell.level);
      const Model model(code / 10, code % 10);
      const bool won = playInModel(model, cell.player, static_cast<std::uint64_t>(job)).won;
      std::lock_guard<std::mutex> hold(lock);
      ++cell.games;
      cell.wins += won;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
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
    const auto m = std::find_if(model.begin(), model.end(),
                                [&](const ModelCell& c) { return c.player == p; });
    out << ' ' << p << ": game / model (" << m->games << ") |";
  }
  out << "\n|---|";
  for (std::size_t i = 0; i < players.size(); ++i) out << "---|";
  out << '\n';
  double worst = 0;
  for (int level = 1; level <= 15; ++level) {
    out << "| " << level << " |";
    for (const std::string& p : players) {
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
      worst = std::max(worst, std::abs(game->winRate() - m->winRate()));
    }
    out << '\n';
  }
  char text[96];
  std::snprintf(text, sizeof text, "\nThe largest difference: %.1f points.\n", worst);
  out << text;
  return out.str();
}

}  // namespace bots
