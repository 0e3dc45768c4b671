// sweet-soak: plays disturbed, checked, recorded and replayed runs of every
// level and player on all cores until the frames asked for have been run,
// then prints what broke. The script of every run that broke a rule, locked
// up or replayed differently is kept, so it can be played again.
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "run.h"
#include "view.h"

namespace {

struct Totals {
  std::int64_t runs = 0, frames = 0, breaks = 0, softLocks = 0, replayMismatches = 0;
  std::int64_t badRuns = 0;
  std::map<std::string, std::int64_t> runsByRule;  // runs that broke each rule
};

// Run i of a soak with seed s is always the same run.
bots::RunSetup setupOf(std::uint64_t soakSeed, std::int64_t i, std::int64_t framesPerRun) {
  std::mt19937_64 pick(soakSeed * 1000003 + static_cast<std::uint64_t>(i));
  bots::RunSetup s;
  const auto& scenes = bots::levelScenes();
  const auto& players = bots::playerNames();
  s.scene = scenes[pick() % scenes.size()];
  s.player = players[pick() % players.size()];
  s.seed = pick() % 1000000000;
  // Most runs make up the ad network's events; some watch simulated videos
  // for boosts, some have no network at all.
  const int ads = static_cast<int>(pick() % 10);
  s.ads = ads < 6 ? bots::Ads::kScripted : ads < 9 ? bots::Ads::kSimulated : bots::Ads::kNone;
  s.boosts = s.ads == bots::Ads::kSimulated;
  s.chaos = true;
  s.check = true;
  s.replay = true;
  s.frames = framesPerRun / 2 + static_cast<std::int64_t>(pick() % framesPerRun);
  return s;
}

std::string describe(const bots::RunSetup& s) {
  static const char* kAds[] = {"none", "simulated", "scripted"};
  return s.scene + " seed " + std::to_string(s.seed) + " player " + s.player + " ads " +
         kAds[static_cast<int>(s.ads)] + (s.boosts ? " boosts" : "") + " frames " +
         std::to_string(s.frames);
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t frames = 10'000'000;
  std::int64_t framesPerRun = 20'000;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::uint64_t seed = 1;
  std::string out = "soak";
  CLI::App cli{"Sweet Rings soak: bots play disturbed, checked and replayed runs."};
  cli.add_option("--frames", frames, "Frames to run in all")->check(CLI::PositiveNumber);
  cli.add_option("--frames-per-run", framesPerRun, "Average frames of one run")
      ->check(CLI::PositiveNumber);
  cli.add_option("--threads", threads, "Runs played at once")->check(CLI::PositiveNumber);
  cli.add_option("--seed", seed, "Seed of the soak: the same seed plays the same runs");
  cli.add_option("--out", out, "Folder for the scripts of runs that went wrong");
  CLI11_PARSE(cli, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  std::atomic<std::int64_t> next{0}, done{0};
  std::mutex lock;
  Totals totals;
  const auto work = [&] {
    while (done.load() < frames) {
      const std::int64_t i = next++;
      const bots::RunSetup setup = setupOf(seed, i, framesPerRun);
      const bots::RunResult r = bots::playRun(setup);
      done += r.frames;
      const bool soft = r.ending == bots::Ending::kSoftLock;
      const bool bad = r.breaks > 0 || soft || !r.replayMatches;
      std::lock_guard<std::mutex> hold(lock);
      ++totals.runs;
      totals.frames += r.frames;
      totals.breaks += r.breaks;
      totals.softLocks += soft;
      totals.replayMismatches += !r.replayMatches;
      for (const auto& [rule, n] : r.breaksByRule) ++totals.runsByRule[rule];
      if (!bad) continue;
      const std::filesystem::path file =
          std::filesystem::path(out) / ("run-" + std::to_string(i) + ".script");
      std::filesystem::create_directories(out);
      std::ofstream(file) << r.record;
      std::cout << "run " << i << " (" << describe(setup) << "): ";
      if (soft) std::cout << "soft-lock: " << r.softLock << "; ";
      if (!r.replayMatches) std::cout << "replay differs: " << r.replayDifference << "; ";
      for (const std::string& b : r.firstBreaks) std::cout << b << "; ";
      std::cout << "script " << file.string() << std::endl;
      ++totals.badRuns;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "frames " << totals.frames << ", runs " << totals.runs << ", invariant breaks "
            << totals.breaks << ", soft-locks " << totals.softLocks << ", replay mismatches "
            << totals.replayMismatches << ", time " << static_cast<int>(seconds + 0.5) << " s on "
            << threads << " threads\n";
  for (const auto& [rule, n] : totals.runsByRule)
    std::cout << "  broken in " << n << " runs: " << rule << '\n';
  return totals.badRuns == 0 ? 0 : 1;
}
