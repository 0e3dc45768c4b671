// The balance report: every level played by every player over many seeds,
// with and without boosts, and what came of it.
#pragma once

#include <cstdint>
#include <functional>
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
  std::vector<int> scoreOverGoal;  // of every run, in percent
  std::int64_t boostsUsed = 0;
  std::int64_t choices = 0;  // circles chosen, and the time spent choosing
  double thinkSeconds = 0;

  double winRate() const { return runs ? 100.0 * wins / runs : 0; }
};

// Which runs to play: seeds 1..seeds of every level for each player, with
// and without boosts as asked.
struct BalancePlan {
  int seeds = 100;
  unsigned threads = 1;
  std::vector<std::string> players;
  std::vector<bool> boosts = {false, true};
};

// Runs job(0) .. job(jobs - 1) on `threads` threads.
void forEachJob(std::int64_t jobs, unsigned threads, const std::function<void(std::int64_t)>& job);

// Plays every cell of the plan, one session per run.
std::vector<Cell> playBalance(const BalancePlan& plan);

// The same players in the model of the rules (without boosts): games per
// level and player, and the levels won.
struct ModelCell {
  int level = 0;
  std::string player;
  int games = 0, wins = 0;
  double winRate() const { return games ? 100.0 * wins / games : 0; }
};
std::vector<ModelCell> playModelCheck(int games, unsigned threads,
                                      const std::vector<std::string>& players);
// Their win rates beside the game's: how true the model is.
std::string modelCheckTable(const std::vector<Cell>& cells, const std::vector<ModelCell>& model);

// The cell of a level, player and boosts; nullptr if none.
const Cell* findCell(const std::vector<Cell>& cells, int level, const std::string& player,
                     bool boosts);

// The Markdown report: one row per level and player.
std::string balanceTable(const std::vector<Cell>& cells, int seeds);

// PNG charts drawn with Cairo; false when a file could not be written.
bool drawWinRates(const std::vector<Cell>& cells, const std::string& path);
bool drawDifficulty(const std::vector<Cell>& cells, const std::string& path);

}  // namespace bots
