// The search player and the model of the rules it plays its continuations
// in: the model's moves on boards set by hand, its piece odds, the player's
// choice where a placement would leave the announced piece nowhere, and its
// play of every level of the real game over fixed seeds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "balance.h"
#include "game/globals.h"
#include "model.h"
#include "model_play.h"
#include "run.h"
#include "search.h"

namespace {

using bots::FastRng;
using bots::Model;
using bots::Outcome;
using bots::Position;

// A position: the kinds on circles 1..6, the piece and preview codes.
Position on(const std::vector<std::vector<int>>& kindsOn, int piece, int preview = 0) {
  Position p;
  for (int n = 1; n <= 6; ++n)
    for (int k : kindsOn[static_cast<std::size_t>(n - 1)])
      p.mask[static_cast<std::size_t>(n)] |= static_cast<std::uint8_t>(1u << k);
  p.piece = bots::pieceOf(game::Piece{piece});
  p.preview = bots::pieceOf(game::Piece{preview});
  return p;
}

TEST(RulesModel, MovesOnBoardsSetByHand) {
  struct Start {
    int world, subLevel, frozen, tries, points;
  };
  struct End {
    Outcome outcome;
    std::vector<int> counts;  // circles 1..6
    int points, tries;
  };
  struct Case {
    const char* what;
    Start start;
    Position board;
    int send;
    End end;
  };
  const std::vector<std::vector<int>> ladder = {{1, 2, 3, 4, 5}, {1, 2, 3}, {1, 2, 3, 4},
                                                {1, 2, 3, 4, 5}, {1, 2},    {}};
  const Case cases[] = {
      {"a completion empties the circles of three to five parts for 1 to 3 points",
       {1, 1, 0, 4, 0},
       on(ladder, 5),
       1,
       {Outcome::kPlaying, {0, 0, 0, 0, 2, 0}, 12, 0}},
      {"a frozen circle keeps its five parts through a completion",
       {1, 1, 4, 4, 0},
       on(ladder, 5),
       1,
       {Outcome::kPlaying, {0, 0, 0, 5, 2, 0}, 9, 0}},
      {"the piece meets its own kind: it comes back and the try is spent",
       {1, 1, 0, 4, 0},
       on(ladder, 0),
       2,
       {Outcome::kPlaying, {5, 3, 4, 5, 2, 0}, 0, 5}},
      {"the last try spent on a bounce loses the level",
       {1, 1, 0, 19, 0},
       on(ladder, 0),
       2,
       {Outcome::kLost, {5, 3, 4, 5, 2, 0}, 0, 20}},
      {"the last try placed without a completion loses it",
       {1, 1, 0, 19, 0},
       on(ladder, 5),
       6,
       {Outcome::kLost, {5, 3, 4, 5, 2, 1}, 0, 20}},
      {"the last try that completes gives every try back",
       {1, 1, 0, 19, 0},
       on(ladder, 5),
       1,
       {Outcome::kPlaying, {0, 0, 0, 0, 2, 0}, 12, 0}},
      {"a tap on the frozen circle is refused and costs nothing",
       {1, 1, 6, 4, 0},
       on(ladder, 5),
       6,
       {Outcome::kPlaying, {5, 3, 4, 5, 2, 0}, 0, 4}},
      {"the donut fills the one free place of five",
       {1, 1, 0, 4, 0},
       on(ladder, 6),
       4,
       {Outcome::kPlaying, {0, 0, 0, 0, 2, 0}, 12, 0}},
      {"a pair lands whole where both its kinds are free",
       {3, 1, 0, 4, 0},
       on(ladder, 56),
       2,
       {Outcome::kPlaying, {5, 5, 4, 5, 2, 0}, 0, 5}},
      {"the points that reach the goal win",
       {1, 1, 0, 4, 12},
       on(ladder, 5),
       1,
       {Outcome::kWon, {0, 0, 0, 0, 2, 0}, 24, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Model model(c.start.world, c.start.subLevel);
    Position p = c.board;
    p.frozen = c.start.frozen;
    p.tries = c.start.tries;
    p.halfPoints = 2 * c.start.points;
    FastRng rng(3);
    EXPECT_EQ(model.send(p, c.send, rng), c.end.outcome);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(p.count(n), c.end.counts[n - 1]) << "circle " << n;
    EXPECT_EQ(p.halfPoints, 2 * c.end.points);
    EXPECT_EQ(p.tries, c.end.tries);
  }
}

// The ice by score: a completion whose stars lift the score into a level's
// range freezes a circle, or thaws it, armed again where the level freezes
// again.
TEST(RulesModel, IceFreezesAndThawsByScore) {
  struct Case {
    const char* what;
    int subLevel, points, frozen;
    game::IceNow ice;
    int frozenAfter;  // -1: any circle
    game::IceNow iceAfter;
  };
  const Case cases[] = {
      {"level 6 freezes at 6", 1, 0, 0, game::IceNow::kArmed, -1, game::IceNow::kFrozen},
      {"level 6 thaws at 24 for good", 1, 18, 3, game::IceNow::kFrozen, 0, game::IceNow::kThawed},
      {"level 8 thaws at 30 and is armed again", 3, 24, 3, game::IceNow::kFrozen, 0,
       game::IceNow::kArmed},
      {"a thawed ice does not come back", 1, 6, 0, game::IceNow::kThawed, 0, game::IceNow::kThawed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Model model(2, c.subLevel);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      Position p = on({{1, 2, 3, 4, 5}, {}, {}, {}, {}, {}}, 5);
      p.halfPoints = 2 * c.points;
      p.frozen = c.frozen;
      p.ice = c.ice;
      FastRng rng(seed);
      model.send(p, 1, rng);
      EXPECT_EQ(p.ice, c.iceAfter);
      if (c.frozenAfter >= 0) {
        EXPECT_EQ(p.frozen, c.frozenAfter);
      } else {
        EXPECT_TRUE(p.frozen >= 1 && p.frozen <= 6) << p.frozen;
      }
    }
  }
}

// The hand takes one part now and then after a placement, never with one
// try left, and only in the levels it visits.
TEST(RulesModel, TheHandTakesAPartAtItsChance) {
  const auto taken = [](int world, int subLevel, int tries) {
    const Model model(world, subLevel);
    int takes = 0;
    for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
      Position p = on({{}, {1, 2}, {}, {}, {}, {}}, 3);
      p.tries = tries;
      FastRng rng(seed);
      model.send(p, 1, rng);
      takes += p.count(1) + p.count(2) < 3;
    }
    return takes;
  };
  EXPECT_NEAR(taken(3, 5, 0), 4000 / 19, 45);  // one in nineteen
  EXPECT_EQ(taken(3, 5, 16), 0);               // one try left when it lands
  EXPECT_EQ(taken(3, 1, 0), 0);
  EXPECT_EQ(taken(1, 5, 0), 0);
}

// The generator's odds: every single part 7/43 and the donut 1/43 in the
// first two worlds; in the third, pairs 21/215 and triples 14/215 of all.
TEST(RulesModel, PiecesComeWithTheGeneratorsOdds) {
  constexpr int kDraws = 200000;
  const auto shares = [](int world) {
    const Model model(world, 1);
    std::map<int, double> byCategory;  // -1: the donut
    std::map<int, double> byCode;
    Position p;
    FastRng rng(11);
    for (int i = 0; i < kDraws; ++i) {
      model.drawPreview(p, rng);
      byCategory[bots::pieceInfo(p.preview).category] += 1.0 / kDraws;
      byCode[game::codeNumber(bots::pieceInfo(p.preview).code)] += 1.0 / kDraws;
    }
    return std::pair{byCategory, byCode};
  };
  const auto [plainCategories, plainCodes] = shares(1);
  for (int code = 0; code <= 5; ++code) EXPECT_NEAR(plainCodes.at(code), 7.0 / 43, 0.004);
  EXPECT_NEAR(plainCodes.at(6), 1.0 / 43, 0.002);
  EXPECT_EQ(plainCategories.count(1) + plainCategories.count(2), 0u);
  const auto [thirdCategories, thirdCodes] = shares(3);
  EXPECT_NEAR(thirdCategories.at(0), 35.0 / 43, 0.004);
  EXPECT_NEAR(thirdCategories.at(1), 21.0 / 215, 0.003);
  EXPECT_NEAR(thirdCategories.at(2), 14.0 / 215, 0.003);
  EXPECT_NEAR(thirdCategories.at(-1), 1.0 / 43, 0.002);
}

// After two repeats the draw avoids the announced piece but for its donut
// path, whose miss is drawn again as usual: the same part comes 1 time in 43.
TEST(RulesModel, AfterTwoRepeatsTheNextPieceDiffers) {
  const Model model(1, 1);
  constexpr int kDraws = 20000;
  int same = 0;
  for (std::uint64_t seed = 1; seed <= kDraws; ++seed) {
    Position p = on({{}, {}, {}, {}, {}, {}}, 2, 2);
    p.repeats = 2;
    FastRng rng(seed);
    model.drawPreview(p, rng);
    same += bots::pieceInfo(p.preview).code == game::Piece{2};
    EXPECT_EQ(p.repeats, 0);
  }
  EXPECT_NEAR(static_cast<double>(same) / kDraws, 1.0 / 43, 0.005);
}

// Kind 1 has one circle left, the sixth, and the announced piece is kind 1
// again: placed there, the next piece would fit nowhere and the level is
// lost. Sent where a 1 lies it comes back and the preview is drawn anew.
TEST(SearchPlayer, BouncesRatherThanLeaveTheAnnouncedPieceNowhere) {
  const Model model(1, 1);
  Position p = on({{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2}}, 0, 0);
  bots::Sight s = bots::sightOf(model, p);
  auto search = bots::makePlayer("search");
  auto greedy = bots::makePlayer("greedy");
  bots::Rng rng(5);
  EXPECT_EQ(greedy->choose(s, rng), 6);
  for (int i = 0; i < 5; ++i) EXPECT_NE(search->choose(s, rng), 6);
  // With a single try left the bounce would end the level at once.
  p.tries = model.tryLimit() - 1;
  s = bots::sightOf(model, p);
  EXPECT_EQ(bots::makePlayer("search")->choose(s, rng), 6);
}

// The search player in the real game, through the same finger as the others:
// more levels won without boosts than greedy wins on the same seeds, and
// every level won at least once, on the first of the following seeds where
// none of those was won.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 1;  // every move costs tens of times more
#else
constexpr int kSeeds = 4;
#endif
constexpr int kMostSeeds = 40;

TEST(SearchPlayer, WinsEveryLevelAndBeatsGreedy) {
  bots::BalancePlan plan;
  plan.seeds = kSeeds;
  plan.threads = 4;
  plan.players = {"greedy", "search"};
  plan.boosts = {false};
  const std::vector<bots::Cell> cells = bots::playBalance(plan);
  int searchWins = 0, greedyWins = 0;
  std::vector<std::string> unwon;
  for (const bots::Cell& c : cells) {
    (c.player == "search" ? searchWins : greedyWins) += c.wins;
    if (c.player == "search" && c.wins == 0) unwon.push_back(c.scene);
  }
  EXPECT_GT(searchWins, greedyWins);
  std::vector<std::thread> pool;
  std::vector<std::uint64_t> wonOn(unwon.size(), 0);
  for (std::size_t i = 0; i < unwon.size(); ++i)
    pool.emplace_back([&, i] {
      for (std::uint64_t seed = kSeeds + 1; seed <= kMostSeeds && !wonOn[i]; ++seed) {
        bots::RunSetup s;
        s.scene = unwon[i];
        s.player = "search";
        s.seed = seed;
        if (bots::playRun(s).ending == bots::Ending::kWon) wonOn[i] = seed;
      }
    });
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 0; i < unwon.size(); ++i) EXPECT_NE(wonOn[i], 0u) << unwon[i];
}

}  // namespace
