// The piece generator: request protocol, repeat rule, the draws by world.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/piece_codes.h"
#include "level_fixture.h"

using game::Piece;
using testing_support::Level;

TEST(Generator, SceneStartTimeline) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Level level("level11", seed);
    game::Globals& g = level.g();
    level.frame();  // frame 1: the request is read, both timers armed
    EXPECT_EQ(g.randomNow, game::RandomNow::kNone);
    EXPECT_TRUE(level.parts().empty());
    level.frame();  // frame 2: preview, then the piece; its request 1 is read at once
    // A missed bonus check shows as index 6 drawn without the donut announced, because a miss
    // leaves the preview code as it was.
    const bool missedBonus =
        level.randomer().randomValueNext == 6 && g.spawnedMini != game::kBonusCode;
    if (missedBonus)
      EXPECT_EQ(g.spawned, game::singlePart(1)) << "a missed first bonus check gives part1";
    else
      EXPECT_EQ(g.spawned, g.spawnedMini);
    EXPECT_EQ(g.randomNow, game::RandomNow::kNone);
    EXPECT_TRUE(level.randomer().timerPending(game::Randomer::kPreview));
    const auto activePreviews = [&] {
      std::vector<int> ids;
      for (const auto& e : level.world().entities())
        if (e->active() && e->kindName().find("Mini") != std::string::npos) ids.push_back(e->id());
      return ids;
    };
    const auto first = activePreviews();
    level.frame();  // frame 3: the second preview replaces the first
    const auto second = activePreviews();
    // A timer still pending after frame 3 means the second draw missed its bonus check and will be
    // repeated, so the old preview has not been replaced yet. Ids are compared, since two draws
    // may give the same code.
    if (!missedBonus && !level.randomer().timerPending(game::Randomer::kPreview)) {
      ASSERT_EQ(first.size(), 1u);
      ASSERT_EQ(second.size(), 1u);
      EXPECT_NE(second[0], first[0]);
    }
  }
}

TEST(Generator, PreviewSquareHoldsOneActivePreview) {
  Level level("level35", 3);
  for (int i = 0; i < 300; ++i) {
    level.frame();
    // Taps come every seventh frame and 7 leaves 1 when divided by 6, so they go round the circles
    // in turn: frame 3 taps circle 4, frame 10 circle 5, frame 17 circle 6, frame 24 circle 1.
    if (i % 7 == 3) level.tapCircle(1 + i % 6);
    int active = 0;
    for (const auto& e : level.world().entities())
      if (e->active() && e->kindName().find("Mini") != std::string::npos) ++active;
    ASSERT_LE(active, 1) << "frame " << i;
  }
}

// Many preview draws by calling the routine through its timer, counting codes.
static std::map<int, int> drawPreviews(const char* scene, int draws, std::uint64_t seed) {
  Level level(scene, seed);
  level.frames(3);
  std::map<int, int> seen;
  for (int i = 0; i < draws; ++i) {
    // Clearing the count keeps the repeat rule from forcing a different code, which would skew the
    // shares being measured.
    level.randomer().repeatCount = 0;
    level.g().randomNow = game::RandomNow::kPreview;
    level.frame();  // arm
    level.frame();  // draw (or a missed bonus check, drawn again next frame)
    while (level.randomer().timerPending(game::Randomer::kPreview)) level.frame();
    ++seen[game::codeNumber(level.g().spawnedMini)];
  }
  return seen;
}

TEST(Generator, WorldsOneAndTwoDrawOnlySinglesAndTheDonut) {
  const auto seen = drawPreviews("level22", 2000, 11);
  for (const auto& [code, n] : seen) EXPECT_LE(code, 6) << code;
  // Each single about 16.3 %, the donut about 2.3 %.
  for (int code = 0; code <= 5; ++code) EXPECT_NEAR(seen.at(code) / 2000.0, 7.0 / 43, 0.03);
  // The shares add up to one: six singles at 7/43 and the donut at 1/43. With this tolerance 23 to
  // 70 donuts in 2000 draws pass.
  EXPECT_NEAR(seen.at(6) / 2000.0, 1.0 / 43, 0.012);
}

TEST(Generator, WorldThreeDrawsPairsAndTriples) {
  auto seen = drawPreviews("level33", 3000, 12);
  int singles = 0, pairs = 0, triples = 0;
  for (const auto& [code, n] : seen) {
    if (code <= 5)
      singles += n;
    else if (code == 6)
      continue;
    else if (code < 100)
      pairs += n;
    else
      triples += n;
  }
  // Over 215 the four shares are 175 singles, 21 pairs, 14 triples and 5 donuts, which make the
  // whole.
  EXPECT_NEAR(singles / 3000.0, 35.0 / 43, 0.03);
  EXPECT_NEAR(pairs / 3000.0, 21.0 / 215, 0.025);
  EXPECT_NEAR(triples / 3000.0, 14.0 / 215, 0.02);
  EXPECT_NEAR(seen[6] / 3000.0, 1.0 / 43, 0.012);
}

TEST(Generator, RepeatsCountPerPartAndForceADifferentPreview) {
  Level level("level31", 4);
  level.frames(3);
  // A pair announced once more as the next piece adds 2 when it lands.
  level.setPiece(Piece{23});
  // With the same pair both in play and announced, the landing counts as a repeat, once for each
  // of its two parts.
  level.g().spawnedMini = Piece{23};
  level.tapCircle(2);
  level.frames(11);
  EXPECT_EQ(level.randomer().repeatCount, 2);
  // The next preview draw is forced: never the pair at the same index...
  level.g().spawnedMini = Piece{23};
  // Index 1 is that of pair 23 among the pairs, so the forced draw has to avoid it there.
  level.randomer().randomValueNext = 1;
  level.randomer().setTimer(game::Randomer::kPreview, 1);
  level.frame();
  EXPECT_EQ(level.randomer().repeatCount, 0);
  if (!level.randomer().timerPending(game::Randomer::kPreview)) {
    const game::PieceCode* p = game::findPieceCode(level.g().spawnedMini);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->drawIndex, 1) << "forced draw kept index 1 in its own category";
  }
}

TEST(Generator, ForcedDrawInAnotherCategoryKeepsTheIndex) {
  // After a repeated pair 23, a forced single draw gives 1 and a forced triple 234;
  // a forced pair draw differs from 23.
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Level level("level31", seed);
    level.frames(3);
    level.g().spawnedMini = Piece{23};
    level.randomer().randomValueNext = 1;
    // Sets up by hand the state that a landed repeat of pair 23 leaves, so that each seed tests
    // just the forced draw.
    level.randomer().repeatCount = 2;
    level.randomer().setTimer(game::Randomer::kPreview, 1);
    level.frame();
    if (!level.randomer().timerPending(game::Randomer::kPreview))
      seen.insert(game::codeNumber(level.g().spawnedMini));
  }
  EXPECT_TRUE(seen.count(1));
  EXPECT_TRUE(seen.count(234));
  EXPECT_FALSE(seen.count(23));
  // Outside the pairs the index stays 1, so any other single or triple here would mean it had been
  // drawn anew. The donut may turn up as well.
  for (int code : seen) {
    if (code == 1 || code == 234 || code == 6) continue;
    EXPECT_TRUE(code >= 12 && code < 100) << code << " is neither the same index nor a pair";
  }
}

TEST(Generator, FailedBonusCheckLeavesThePreview) {
  // Find a seed whose normal draw lands on index 6 and misses the check.
  for (std::uint64_t seed = 1; seed < 400; ++seed) {
    Level level("level12", seed);
    level.frames(4);
    const Piece mini = level.g().spawnedMini, randomed = level.randomer().randomed;
    // A count of 0 makes this a normal draw, not a forced one.
    level.randomer().repeatCount = 0;
    level.randomer().setTimer(game::Randomer::kPreview, 1);
    level.frame();
    // The timer stays armed only after a miss; any other seed drew a preview and tells nothing
    // here.
    if (!level.randomer().timerPending(game::Randomer::kPreview)) continue;
    EXPECT_EQ(level.randomer().randomValueNext, 6);
    EXPECT_EQ(level.g().spawnedMini, mini);
    EXPECT_EQ(level.randomer().randomed, randomed);
    return;
  }
  FAIL() << "no seed missed a bonus check";
}

TEST(Generator, SkipRedrawNeverBringsBackTheSkippedPiece) {
  // World 1 draws six singles and the donut, so skipping code 2 leaves 7 - 1 = 6 candidates. The
  // exact count also fails if some candidate never comes up in 400 seeds.
  const struct {
    const char* scene;
    Piece spawned;
    int candidates;
  } kCases[] = {{"level11", Piece{2}, 6}, {"level33", Piece{45}, 18}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.scene);
    std::set<Piece> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      Level level(c.scene, seed);
      level.frames(3);
      level.g().spawned = c.spawned;
      level.randomer().setTimer(game::Randomer::kSkipDraw, 1);
      level.frame();
      seen.insert(level.randomer().randomed);
    }
    EXPECT_FALSE(seen.count(c.spawned));
    EXPECT_EQ(static_cast<int>(seen.size()), c.candidates);
  }
  Level donut("level11");
  donut.frames(3);
  donut.g().spawned = game::kBonusCode;
  // A skipped donut is the exception: the redraw must leave the piece already drawn as it is.
  const Piece announced = donut.randomer().randomed;
  donut.randomer().setTimer(game::Randomer::kSkipDraw, 1);
  donut.frame();
  EXPECT_EQ(donut.randomer().randomed, announced);
}
