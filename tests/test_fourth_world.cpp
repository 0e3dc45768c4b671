// A game of another shape: a fourth world of five levels after the shipped
// three, wearing the art of world 3 (nobody drew it its own), with its own
// goals, try limit and map spots. Its levels are reached by the chain,
// dressed in the borrowed art, and played by the bots under chaos with the
// rules checked and every run replayed; a shape whose chain leaves its worlds
// or that borrows art nobody drew is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>

#include "art/level_shape.h"
#include "game/level_table.h"
#include "level_fixture.h"
#include "pieces/art_tables.h"
#include "run.h"
#include "scoring/tries.h"
#include "session/record_header.h"
#include "session/session.h"
#include "view.h"

namespace {

using art::LevelShape;
using art::WorldShape;

constexpr WorldShape kFourWorlds[] = {
    {1, 5, 20, false, false, 1},
    {2, 5, 19, false, false, 2},
    {3, 5, 18, true, true, 3},
    {4, 5, 16, true, true, 3},
};

constexpr std::array<LevelShape, 20> fourWorldLevels() {
  std::array<LevelShape, 20> levels{};
  for (int i = 0; i < 15; ++i) levels[i] = art::kShippedLevels[i];
  levels[15] = {41, "LEVEL 16", 48, 3.125, 361, -760};
  levels[16] = {42, "LEVEL 17", 60, 2.5, 203, -825};
  levels[17] = {43, "LEVEL 18", 84, 1.785, 142, -965};
  levels[18] = {44, "LEVEL 19", 114, 1.315, 209, -1114};
  levels[19] = {45, "LEVEL 20", 156, 0.961, 361, -1173};
  return levels;
}
constexpr std::array<LevelShape, 20> kFourWorldLevels = fourWorldLevels();
constexpr art::Shape kFourWorldShape{kFourWorlds, kFourWorldLevels};
static_assert(art::wellFormed(kFourWorldShape));

// Plays by the four-world shape for the test's length.
class FourthWorld : public testing::Test {
 protected:
  void SetUp() override { art::playBy(kFourWorldShape); }
  void TearDown() override { art::playBy(art::kShippedShape); }
};

TEST_F(FourthWorld, TheChainGoesOnIntoItsLevels) {
  EXPECT_EQ(game::chainLength(), 20);
  EXPECT_EQ(game::chainPosition(35), 15);
  EXPECT_EQ(game::chainPosition(41), 16);
  EXPECT_EQ(game::chainCode(20), 45);
  EXPECT_EQ(game::chainPosition(46), 0);
  EXPECT_TRUE(session::isScene("level45"));
  EXPECT_FALSE(session::isScene("level46"));
  EXPECT_EQ(game::tryLimit(4), 16);
  ASSERT_NE(game::levelInfo(4, 5), nullptr);
  EXPECT_EQ(game::levelInfo(4, 5)->goal, 156);
  EXPECT_EQ(game::levelInfo(4, 6), nullptr);
  const bots::LevelRules rules = bots::levelRules("level43");
  EXPECT_EQ(rules.number, 18);
  EXPECT_EQ(rules.goal, 84);
  EXPECT_EQ(rules.tryLimit, 16);
}

// A record of the four-world game is not one of the shipped game's, nor the
// other way round.
TEST_F(FourthWorld, ItsRecordsAreNotTheShippedGames) {
  const std::string mine = session::recordHeader(7, "level41");
  EXPECT_EQ(session::refuseRecordOfAnotherGame(mine), "");
  art::playBy(art::kShippedShape);
  EXPECT_NE(session::refuseRecordOfAnotherGame(mine), "");
  const std::string shipped = session::recordHeader(7, "level35");
  art::playBy(kFourWorldShape);
  EXPECT_NE(session::refuseRecordOfAnotherGame(shipped), "");
}

// Every picture a level of the fourth world asks for is one of world 3's,
// and the level scene draws only pictures of the catalogue.
TEST_F(FourthWorld, ItsLevelsWearTheBorrowedArt) {
  EXPECT_EQ(game::partImage(4, 2, 3), "pie23");
  EXPECT_EQ(game::previewImage(4, 1, game::Piece{23}), "pie23twoParts1");
  EXPECT_EQ(game::goldenImage(4), "goldenPie");
  EXPECT_EQ(game::mainCircleImage(4), "circlemain3");
  std::set<std::string> names;
  for (int sub = 1; sub <= 5; ++sub) {
    for (int k = 1; k <= 6; ++k) names.insert(game::partImage(4, sub, k));
    for (game::Piece code : game::worldCodes(4)) names.insert(game::previewImage(4, sub, code));
  }
  for (const std::string& n : names)
    EXPECT_NE(testing_support::Level::catalogue().find(n), nullptr) << n;

  testing_support::Level level("level44");
  level.frames(120);
  EXPECT_EQ(game::worldOf(level.g().level), 4);
  EXPECT_EQ(level.g().subLevel, 4);
  EXPECT_EQ(level.g().tryNumber, 16);
  const game::SoundRows& rows = level.game().sound.rows();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const game::SoundRow& r) {
    return level.game().world.kindName(r.kind) == "level45Button";
  }));
  std::set<std::string> drawn;
  for (const rt::DrawCommand& c : level.drawn().commands())
    if (c.image) drawn.insert(c.image->name);
  EXPECT_TRUE(drawn.count("levelBackground3"));
  EXPECT_TRUE(drawn.count("circlemain3"));
}

// Under the sanitizers every frame costs tens of times more: one player a
// level, in turn, and fewer frames.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEveryPlayer = false;
constexpr std::int64_t kFrames = 1500;
#else
constexpr bool kEveryPlayer = true;
constexpr std::int64_t kFrames = 4000;
#endif

// Each level of the fourth world, played by every bot with and without
// boosts, under chaos (by one bot a level under the sanitizers).
TEST_F(FourthWorld, TheBotsPlayEachOfItsLevels) {
  const std::vector<std::string> scenes = bots::levelScenes();
  ASSERT_EQ(scenes.size(), 20u);
  const std::vector<std::string>& players = bots::playerNames();
  for (std::size_t i = 15; i < scenes.size(); ++i)
    for (std::size_t p = 0; p < players.size(); ++p)
      for (bool boosts : {false, true}) {
        if (!kEveryPlayer && (p != i % players.size() || boosts != (i % 2 == 1))) continue;
        const std::string& player = players[p];
        bots::RunSetup s;
        s.scene = scenes[i];
        s.player = player;
        s.boosts = boosts;
        s.ads = boosts ? bots::Ads::kSimulated : bots::Ads::kScripted;
        s.chaos = s.check = s.replay = true;
        s.frames = kFrames;
        const bots::RunResult r = bots::playRun(s);
        std::ostringstream what;
        what << s.scene << " " << s.player << (boosts ? " with boosts" : "") << " ended "
             << bots::endingName(r.ending) << " after " << r.frames << " frames " << r.softLock
             << " " << r.replayDifference;
        for (const std::string& b : r.firstBreaks) what << "; " << b;
        SCOPED_TRACE(what.str());
        EXPECT_GE(r.levelsPlayed, 1);
        EXPECT_NE(r.ending, bots::Ending::kSoftLock);
        EXPECT_TRUE(r.replayMatches);
        EXPECT_EQ(r.breaks, 0);
      }
}

// Shapes the game cannot play by: each is refused before a game is built.
TEST(LevelShapes, ThoseTheGameCannotPlayByAreRefused) {
  static constexpr WorldShape kOne[] = {{1, 5, 20, false, false, 1}};
  static constexpr WorldShape kBorrowsNothing[] = {{1, 5, 20, false, false, 7}};
  static constexpr WorldShape kGroupsWithoutTheirArt[] = {{1, 5, 20, true, false, 1}};
  static constexpr WorldShape kMoreLevelsThanDrawn[] = {{1, 6, 20, false, false, 1}};
  const std::span<const LevelShape> firstFive(art::kShippedLevels, 5);
  const std::span<const LevelShape> firstFour(art::kShippedLevels, 4);
  const std::span<const LevelShape> firstSix(art::kShippedLevels, 6);
  static constexpr LevelShape kSixOfWorldOne[] = {
      art::kShippedLevels[0], art::kShippedLevels[1], art::kShippedLevels[2],
      art::kShippedLevels[3], art::kShippedLevels[4], {16, "LEVEL 6", 30, 5, 360, 495}};
  struct Case {
    const char* what;
    art::Shape shape;
  };
  const Case cases[] = {
      {"a level of the world missing from the chain", {kOne, firstFour}},
      {"a level of no world in the chain", {kOne, firstSix}},
      {"the art of a world nobody drew", {kBorrowsNothing, firstFive}},
      {"pairs and triples worn from a world without them", {kGroupsWithoutTheirArt, firstFive}},
      {"more levels than the art was drawn for", {kMoreLevelsThanDrawn, kSixOfWorldOne}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(art::wellFormed(c.shape));
    EXPECT_THROW(art::playBy(c.shape), std::invalid_argument);
    EXPECT_EQ(&art::shape(), &art::kShippedShape);
  }
  EXPECT_TRUE(art::wellFormed({kOne, firstFive}));
}

}  // namespace
