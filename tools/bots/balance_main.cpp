// sweet-balance: plays every level with every player, with and without
// boosts, on all cores, and writes the report (balance.md) and its charts
// (win-rate.png, difficulty.png) into a folder.
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "balance.h"
#include "players.h"

// Plays the game's runs first, then the model's, then writes the files. Returns 1 if the report or
// a chart could not be written; in that case the table is not printed either.
int main(int argc, char** argv) {
  int seeds = 100, modelGames = 1000;
  // hardware_concurrency() may return 0 when the number of cores is unknown.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::string out;
  CLI::App cli{"Sweet Rings balance report: bots play every level, many seeds each."};
  cli.add_option("out", out, "Folder for balance.md, win-rate.png and difficulty.png")->required();
  cli.add_option("--seeds", seeds, "Seeds per level, player and boosts")
      ->check(CLI::PositiveNumber);
  cli.add_option("--threads", threads, "Runs played at once")->check(CLI::PositiveNumber);
  cli.add_option("--model-games", modelGames,
                 "Games per level of the players in the model of the rules (the search player "
                 "plays as many as --seeds)")
      ->check(CLI::NonNegativeNumber);
  // Returns from main at once on a bad option or after printing the help.
  CLI11_PARSE(cli, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  bots::BalancePlan plan;
  plan.seeds = seeds;
  plan.threads = threads;
  // `boosts` keeps its default of both settings, which balanceTable needs to fill its rows.
  plan.players = bots::playerNames();
  const std::vector<bots::Cell> cells = bots::playBalance(plan);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<bots::ModelCell> model;
  if (modelGames > 0)
    for (const std::string& player : plan.players) {
      const int games = player == "search" ? seeds : modelGames;
      // One player per call, because the number of games differs between players.
      for (bots::ModelCell& c : bots::playModelCheck(games, threads, {player})) model.push_back(c);
    }
  const double modelSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - seconds;

  const std::filesystem::path dir(out);
  std::error_code ec;
  // With `ec` a failure does not throw; it shows below, when the files cannot be written.
  std::filesystem::create_directories(dir, ec);
  const std::string table =
      bots::balanceTable(cells, seeds) + "\n" + bots::modelCheckTable(cells, model);
  std::ofstream md(dir / "balance.md");
  md << table;
  // Closing flushes the last buffered text, so the test of `md` below also catches an error in
  // that final write.
  md.close();
  // If the first chart fails, the second is not drawn.
  const bool charts = bots::drawWinRates(cells, (dir / "win-rate.png").string()) &&
                      bots::drawDifficulty(cells, (dir / "difficulty.png").string());
  if (!md || !charts) {
    std::cerr << "sweet-balance: cannot write into " << dir.string() << '\n';
    return 1;
  }
  std::cout << table << "\n"
            << cells.size() * static_cast<std::size_t>(seeds) << " runs in "
            << static_cast<int>(seconds + 0.5) << " s and the model's games in "
            << static_cast<int>(modelSeconds + 0.5) << " s on " << threads
            << " threads; written to " << dir.string() << '\n';
  return 0;
}
