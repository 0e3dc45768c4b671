// The balance report: every level played by every player over many seeds,
// with and without boosts, and what came of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bots {

// One level, one player, boosts or not: the runs over all seeds.
struct Cell {
  std::string scene;
  int level = 0;  // 1..15
  double goal = 0;
  int tryLimit = 0;
  std::string player;
  bool boosts = false;
  int runs = 0, wins = 0, unfinished = 0;
  std::vector<int> triesLeftWhenWon;
  std::vector<std::int64_t> framesToWin;
  std::int64_t boostsUsed = 0;

  double winRate() const { return runs ? 100.0 * wins / runs : 0; }
};

// Plays seeds 1..seeds of every cell, on `threads` threads, one session per
// run.
std::vector<Cell> playBalance(int seeds, unsigned threads);

// The cell of a level, player and boosts; nullptr if none.
const Cell* findCell(const std::vector<Cell>& cells, int level, const std::string& player,
                     bool boosts);

// The Markdown report: one row per level and player.
std::string balanceTable(const std::vector<Cell>& cells, int seeds);

// PNG charts drawn with Cairo; false when a file could not be written.
bool drawWinRates(const std::vector<Cell>& cells, const std::string& path);
bool drawDifficulty(const std::vector<Cell>& cells, const std::string& path);

}  // namespace bots
