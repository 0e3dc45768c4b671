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

int main(int argc, char** argv) {
  int seeds = 100;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::string out;
  CLI::App cli{"Sweet Rings balance report: bots play every level, many seeds each."};
  cli.add_option("out", out, "Folder for balance.md, win-rate.png and difficulty.png")->required();
  cli.add_option("--seeds", seeds, "Seeds per level, player and boosts")
      ->check(CLI::PositiveNumber);
  cli.add_option("--threads", threads, "Runs played at once")->check(CLI::PositiveNumber);
  CLI11_PARSE(cli, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  const std::vector<bots::Cell> cells = bots::playBalance(seeds, threads);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const std::filesystem::path dir(out);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string table = bots::balanceTable(cells, seeds);
  std::ofstream md(dir / "balance.md");
  md << table;
  md.close();
  const bool charts = bots::drawWinRates(cells, (dir / "win-rate.png").string()) &&
                      bots::drawDifficulty(cells, (dir / "difficulty.png").string());
  if (!md || !charts) {
    std::cerr << "sweet-balance: cannot write into " << dir.string() << '\n';
    return 1;
  }
  std::cout << table << "\n"
            << cells.size() * static_cast<std::size_t>(seeds) << " runs in "
            << static_cast<int>(seconds + 0.5) << " s on " << threads << " threads; written to "
            << dir.string() << '\n';
  return 0;
}
