// The bots: their players' choices on boards set by hand, and the whole
// game played by them over many seeds of every level, disturbed by chaos,
// with the rules checked against each other after every frame, and every
// run played again from its record to the same last dump.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "players.h"
#include "run.h"
#include "view.h"

namespace {

using bots::Sight;

// A board of a level: counts and kinds per circle, the piece and preview.
Sight board(const std::vector<std::vector<int>>& kindsOn, std::vector<int> piece,
            std::vector<int> preview = {1}, int frozen = 0) {
  Sight s;
  s.inLevel = true;
  for (int n = 1; n <= 6; ++n) {
    for (int k : kindsOn[n - 1]) s.circles[n].holds[k] = true;
    s.circles[n].count = static_cast<int>(kindsOn[n - 1].size());
    s.circles[n].frozen = n == frozen;
  }
  s.bonus = piece.empty();
  s.pieceKinds = std::move(piece);
  s.pieceWaiting = true;
  s.previewBonus = preview.empty();
  s.previewKinds = std::move(preview);
  return s;
}

TEST(BotPlayers, ChooseWhereThePieceFits) {
  struct Case {
    const char* what;
    const char* player;
    Sight s;
    std::vector<int> allowed;  // circles the player may choose
  };
  const Case cases[] = {
      {"greedy: the fullest circle that lacks the kind",
       "greedy",
       board({{1}, {1, 2, 3}, {2, 3, 4, 5}, {}, {6}, {}}, {1}),
       {3}},
      {"greedy: never the frozen circle, however full",
       "greedy",
       board({{2, 3, 4, 5, 6}, {2}, {}, {}, {}, {}}, {1}, {1}, 1),
       {2}},
      {"greedy: a pair where both kinds are free",
       "greedy",
       board({{1, 3, 4, 5}, {3, 4, 5}, {}, {}, {}, {}}, {1, 2}),
       {2}},
      {"greedy: the donut completes a circle of five",
       "greedy",
       board({{1, 2}, {1, 2, 3, 4, 6}, {}, {}, {}, {}}, {}),
       {2}},
      {"random: only circles where it fits",
       "random",
       board({{1}, {1}, {1}, {}, {1}, {1}}, {1}),
       {4}},
      {"random: sent back when it fits nowhere, never to the frozen circle",
       "random",
       board({{1}, {1}, {1}, {1}, {1}, {1}}, {1}, {1}, 4),
       {1, 2, 3, 5, 6}},
      // Completing circle 2 now brings 6 + 2 points; the waiting 3 on circle 1
      // and the announced 6 after it complete circle 1 for 6 + 3.
      {"greedy: completes now",
       "greedy",
       board({{1, 2, 4, 5}, {1, 2, 4, 5, 6}, {3, 6}, {3, 6}, {3, 6}, {3, 6}}, {3}, {6}),
       {2}},
      {"preview: sets up the better completion with the announced piece",
       "preview",
       board({{1, 2, 4, 5}, {1, 2, 4, 5, 6}, {3, 6}, {3, 6}, {3, 6}, {3, 6}}, {3}, {6}),
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto player = bots::makePlayer(c.player);
    ASSERT_NE(player, nullptr);
    bots::Rng rng(7);
    for (int i = 0; i < 20; ++i) {
      const int n = player->choose(c.s, rng);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), n), c.allowed.end()) << n;
    }
  }
}

// How much of the whole game a case plays: under the sanitizers every
// frame costs tens of times more, so fewer seeds and frames.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEveryPlayer = false;  // one player a level, in turn
constexpr int kSeeds = 1;
constexpr std::int64_t kFrames = 1500;
#else
constexpr bool kEveryPlayer = true;
constexpr int kSeeds = 2;
constexpr std::int64_t kFrames = 4000;
#endif

std::string explain(const bots::RunSetup& s, const bots::RunResult& r) {
  std::ostringstream out;
  out << s.scene << " seed " << s.seed << " player " << s.player << " ended "
      << bots::endingName(r.ending) << " after " << r.frames << " frames";
  if (!r.softLock.empty()) out << "; soft-lock: " << r.softLock;
  if (!r.replayMatches) out << "; replay: " << r.replayDifference;
  for (const std::string& b : r.firstBreaks) out << "; " << b;
  return out.str();
}

class WholeGame : public testing::TestWithParam<std::string> {};

TEST_P(WholeGame, RulesHoldTogetherUnderChaosAndRunsReplayExactly) {
  const auto& scenes = bots::levelScenes();
  const auto turn = static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), GetParam()) -
                                             scenes.begin());
  const auto& players = bots::playerNames();
  for (std::size_t p = 0; p < players.size(); ++p)
    for (int seed = 1; seed <= kSeeds; ++seed)
      for (bool boosts : {false, true}) {
        if (!kEveryPlayer && (p != turn % players.size() || boosts != (turn % 2 == 1))) continue;
        const std::string& player = players[p];
        bots::RunSetup s;
        s.scene = GetParam();
        s.player = player;
        s.seed = static_cast<std::uint64_t>(seed);
        // Made-up ad network events for chaos, or simulated videos watched
        // for boosts by the player itself.
        s.ads = boosts ? bots::Ads::kSimulated : bots::Ads::kScripted;
        s.boosts = boosts;
        s.chaos = s.check = s.replay = true;
        s.frames = kFrames;
        const bots::RunResult r = bots::playRun(s);
        SCOPED_TRACE(explain(s, r));
        EXPECT_NE(r.ending, bots::Ending::kSoftLock);
        EXPECT_TRUE(r.replayMatches);
        for (const auto& [rule, n] : r.breaksByRule) ADD_FAILURE() << "broke: " << rule;
      }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WholeGame, testing::ValuesIn(bots::levelScenes()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

// Without chaos each player finishes every level it starts, won or lost,
// and one that plays well wins the first level now and then.
TEST(WholeGame, EveryPlayerFinishesTheLevelItStarts) {
  int greedyWins = 0;
  for (const std::string& player : bots::playerNames())
    for (const char* scene : {"level11", "level35"}) {
      bots::RunSetup s;
      s.scene = scene;
      s.player = player;
      s.seed = 2;
      s.check = true;
      const bots::RunResult r = bots::playRun(s);
      SCOPED_TRACE(explain(s, r));
      EXPECT_TRUE(r.ending == bots::Ending::kWon || r.ending == bots::Ending::kLost);
      if (r.ending == bots::Ending::kWon) {
        EXPECT_GE(r.framesToGoal, 0);
      }
    }
  if (!kEveryPlayer) return;  // twelve whole levels are too long under the sanitizers
  for (int seed = 1; seed <= 12; ++seed) {
    bots::RunSetup s;
    s.scene = "level11";
    s.seed = static_cast<std::uint64_t>(seed);
    greedyWins += bots::playRun(s).ending == bots::Ending::kWon;
  }
  EXPECT_GT(greedyWins, 0);
  EXPECT_LT(greedyWins, 12);
}

// The faults the runs once found, each played again from the seed that
// showed it: a skip granted while the piece flew brought a second piece; a
// piece sent in the game-over wait completed a circle under the menu, and
// the clear took the menu; a piece in flight completed the circle the hand
// was heading for, and the take counted it -1; a piece landing while the
// hand was out sent a second hand; a tap with no piece in play left flags up
// that sent a later part off the board; the ice fell on the circle a piece
// was flying to.
TEST(MendedFaults, StayMended) {
  struct Case {
    const char* what;
    const char* rule;
    bots::RunSetup setup;
  };
  const auto run = [](const char* scene, std::uint64_t seed, const char* player, bots::Ads ads,
                      std::int64_t frames) {
    bots::RunSetup s;
    s.scene = scene;
    s.seed = seed;
    s.player = player;
    s.ads = ads;
    s.boosts = ads == bots::Ads::kSimulated;
    s.chaos = s.check = true;
    s.frames = frames;
    return s;
  };
  const Case cases[] = {
      {"a skip granted while the piece flies brings a second piece", bots::rule::kOnePiece,
       run("level23", 120899497, "greedy", bots::Ads::kScripted, 3000)},
      {"a piece sent in the game-over wait completes a circle after the menu came: the clear "
       "takes the menu, its buttons stay over a board that takes no tap",
       bots::rule::kEndMenu, run("level13", 180101945, "preview", bots::Ads::kScripted, 3000)},
      {"a piece in flight completes the circle the hand is on its way to: the take counts -1",
       bots::rule::kNegative, run("level32", 263201581, "greedy", bots::Ads::kSimulated, 3000)},
      {"a piece in flight lands while the hand is out: a second hand comes", bots::rule::kOneHand,
       run("level33", 813740705, "preview", bots::Ads::kScripted, 3000)},
      {"a tap between a landing and the next piece leaves the landed piece's flags up; a "
       "later part of those kinds follows one off the board for ever",
       bots::rule::kOnePiece, run("level33", 1, "preview", bots::Ads::kScripted, 1500)},
      {"the ice falls on the circle a piece is on its way to, which lands in it",
       bots::rule::kFrozen, run("level24", 917097458, "greedy", bots::Ads::kScripted, 1500)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bots::RunResult r = bots::playRun(c.setup);
    EXPECT_NE(r.ending, bots::Ending::kBroken) << explain(c.setup, r);
    EXPECT_EQ(r.breaksByRule.count(c.rule), 0u) << explain(c.setup, r);
    EXPECT_TRUE(r.breaksByRule.empty()) << explain(c.setup, r);
  }
}

}  // namespace
