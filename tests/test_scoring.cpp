// Completions, partial clears, stars, the score meter and the goal.
#include <gtest/gtest.h>

#include "game/level_table.h"
#include "level_fixture.h"
#include "scoring/score_coin_controller.h"
#include "scoring/score_counter.h"

using testing_support::Level;

namespace {

// Dereferences the pointer at once, so the level must have its score counter in play.
game::ScoreCounter& counter(Level& l) { return *game::scoreCounter(l.game()); }

// Fills a circle with the given number of parts, kinds 1 upward.
void fill(Level& l, int circle, int parts) {
  // Places one part of each kind from 1 to the given number, so six parts make a full circle.
  // Nothing is scored yet: the game notices a full circle in the next frame.
  for (int k = 1; k <= parts; ++k) l.place(circle, k);
}

// Runs frames until no star is in play (or a limit).
int flyStars(Level& l, int limit = 200) {
  int frames = 0;
  // scoreAlert covers the time between completion and launch, when no star exists yet; without it
  // the loop would end before the stars had left. The limit keeps a star that stays in play from
  // hanging the test.
  while (frames < limit && (l.world().exists(l.game().kinds.star) ||
                            l.world().exists(l.game().kinds.star2) || counter(l).scoreAlert == 1)) {
    l.frame();
    ++frames;
  }
  // One more frame lets the game act on the field without stars. It is not part of the returned
  // count.
  l.frame();
  return frames;
}

}  // namespace

TEST(Completion, OtherCirclesWithThreeToFivePartsPayAtOnce) {
  Level level("level11");
  level.frames(3);
  // Circle 1 completes; circles 2..6 hold 1, 2, 3, 4, 5 parts.
  fill(level, 1, 6);
  // Circle n gets n - 1 parts, which puts circles 2 and 3 below the three-part limit. They keep
  // their parts and pay nothing.
  for (int n = 2; n <= 6; ++n) fill(level, n, n - 1);
  level.frame();
  EXPECT_EQ(level.g().scoreCount, 6) << "1 + 2 + 3 points for the circles with 3, 4, 5 parts";
  EXPECT_EQ(level.circle(2).countParts, 1);
  EXPECT_EQ(level.circle(3).countParts, 2);
  for (int n : {4, 5, 6}) EXPECT_EQ(level.circle(n).countParts, 0);
  EXPECT_EQ(level.placedOn(2), 1);
  EXPECT_EQ(level.placedOn(3), 2);
  for (int n : {4, 5, 6}) EXPECT_EQ(level.placedOn(n), 0);
  const auto& k = level.game().kinds;
  EXPECT_EQ(level.world().count(k.numberEffect[1]), 1);
  EXPECT_EQ(level.world().count(k.numberEffect[2]), 1);
  EXPECT_EQ(level.world().count(k.numberEffect[3]), 1);
  // The effect for three points stands at circle 6, the one that held five parts.
  EXPECT_EQ(level.world().first(k.numberEffect[3])->x, level.g().circleX[6]);
  EXPECT_EQ(level.soundCount("snd_successfulCircle"), 1);
  flyStars(level);
  // Twelve stars at half a point each make the 6.
  EXPECT_EQ(level.g().scoreCount, 12) << "and 6 more as the twelve stars arrive";
}

TEST(Completion, StarsLeaveAfter25FramesAtTheTopAnd20Elsewhere) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    Level level("level11");
    level.frames(3);
    fill(level, n, 6);
    level.frame();  // completion
    const auto& k = level.game().kinds;
    int waited = 0;
    // Counts the frames after the one that completed the circle; 40 is a stop for stars that do
    // not come. Circles 1 and 2 are the top pair and wait five frames longer than the others.
    while (!level.world().exists(k.star) && waited < 40) {
      // The six parts and the marker stay on show until the stars leave.
      EXPECT_EQ(level.placedOn(n), 6);
      EXPECT_TRUE(level.world().exists(k.starDonut));
      level.frame();
      ++waited;
    }
    EXPECT_EQ(waited, n <= 2 ? 25 : 20);
    EXPECT_EQ(level.world().count(k.star), 6);
    EXPECT_EQ(level.world().count(k.star2), 6);
    EXPECT_FALSE(level.world().exists(k.starDonut));
    EXPECT_EQ(level.placedOn(n), 0);
    // Only the parts leave play; the circle itself stays for the next pieces.
    EXPECT_TRUE(level.circle(n).active());
  }
}

TEST(Completion, StarsLaunchIntoTheirHalves) {
  Level level("level11");
  level.frames(3);
  fill(level, 4, 6);
  // One frame to complete circle 4 and 20 to wait, so the stars are looked at just as they launch.
  level.frames(21);
  for (rt::Entity* s : level.world().all(level.game().kinds.star)) {
    EXPECT_GE(s->direction, 1);
    EXPECT_LE(s->direction, 180);
  }
  for (rt::Entity* s : level.world().all(level.game().kinds.star2)) {
    EXPECT_GE(s->direction, 181);
    EXPECT_LE(s->direction, 360);
  }
}

TEST(Completion, TapsAreRefusedWhileTheMarkerStandsAndWhileStarsFly) {
  Level level("level11");
  level.frames(3);
  fill(level, 4, 6);
  level.frame();
  level.tapCircle(2);  // marker in play
  EXPECT_EQ(level.g().tries, 0);
  // The wait for circle 4 is 20 frames, so 22 put the stars in flight but not yet home. A refused
  // tap shows as tries left unchanged.
  level.frames(22);  // stars in flight now
  ASSERT_TRUE(level.world().exists(level.game().kinds.star));
  level.tapCircle(2);
  EXPECT_EQ(level.g().tries, 0);
  flyStars(level);
  level.tapCircle(2);
  EXPECT_EQ(level.g().tries, 1);
}

TEST(Completion, ShownScorePassesThroughEveryHalfPoint) {
  Level level("level11");
  level.frames(3);
  fill(level, 3, 6);
  level.frames(21);
  std::vector<double> seen;
  while (level.world().exists(level.game().kinds.star) ||
         level.world().exists(level.game().kinds.star2)) {
    level.frame();
    // Keeps each new value once. Stars that land in the same frame add their half points together,
    // so the twelve landings may give fewer than twelve values; at least six are asked for.
    if (seen.empty() || seen.back() != level.g().scoreCount) seen.push_back(level.g().scoreCount);
  }
  EXPECT_EQ(seen.back(), 6);
  EXPECT_GE(seen.size(), 6u);
  // Halves are shown rounded up, so the first star already shows as 1.
  EXPECT_EQ(game::shownScore(0.5), 1);
  EXPECT_EQ(game::shownScore(2.5), 3);
  EXPECT_EQ(game::shownScore(2), 2);
}

TEST(Completion, ClearedPartsAreOutOfPlayNotDestroyed) {
  Level level("level11");
  level.frames(3);
  fill(level, 2, 6);
  fill(level, 5, 3);
  level.frame();
  flyStars(level);
  int kept = 0;
  for (const auto& e : level.world().entities())
    if (e->kindName().find("Passive") != std::string::npos && !e->active()) ++kept;
  // Six parts from the full circle and three from the partial one stay in the entity list,
  // inactive. count() leaves them out, so it gives 0 for a kind that was on both circles.
  EXPECT_EQ(kept, 9);
  EXPECT_EQ(level.world().count(level.game().kinds.partPassive[1]), 0);
}

TEST(Completion, CircleReachingThreeDuringTheWindowIsClearedToo) {
  Level level("level11");
  level.frames(3);
  fill(level, 1, 6);
  fill(level, 3, 2);
  level.frame();
  // Two parts are too few when circle 1 completes, so they stay. A third one placed before the
  // stars leave is enough for the next frame to clear the circle.
  EXPECT_EQ(level.circle(3).countParts, 2);
  level.place(3, 3);  // as a landing during the clearing window would
  level.frame();
  EXPECT_EQ(level.circle(3).countParts, 0);
  // Just the one point for three parts; the stars of circle 1 are still waiting and have paid
  // nothing.
  EXPECT_EQ(level.g().scoreCount, 1);
}

TEST(Completion, ResetsTriesAndCancelsAPendingGameOver) {
  Level level("level11");
  level.frames(3);
  level.g().tries = 20;
  level.g().gameOver = game::GameOver::kPending;
  fill(level, 6, 6);
  level.frame();
  EXPECT_EQ(level.g().tries, 0);
  EXPECT_EQ(level.g().gameOver, game::GameOver::kNone);
}

TEST(Completion, BonusDonutOnAFiveCircleCompletesItNextFrame) {
  Level level("level11");
  level.frames(3);
  // Kind 4 is missing, leaving a gap for the bonus donut to fill.
  for (int k : {1, 2, 3, 5, 6}) level.place(2, k);
  level.setPiece(game::kBonusCode);
  level.frame();
  level.tapCircle(2);
  while (level.world().exists(level.game().kinds.bonusDonut)) level.frame();
  // The landing only brings the count to six; the marker and the rest of the completion follow in
  // the next frame.
  EXPECT_EQ(level.circle(2).countParts, 6);
  level.frame();
  EXPECT_EQ(counter(level).scoreStar, 2);
  EXPECT_TRUE(level.world().exists(level.game().kinds.starDonut));
}

TEST(ScoreMeter, CoverLeftAtTheGoal) {
  // The cover is 150 high and loses meterFactor for each point. Level 1-2 has the goal 36 and the
  // factor 4.16: 150 - 149.76 leaves 0.24, while the other levels listed end at nothing.
  const struct {
    int world, sub;
    double left;
  } kCases[] = {{1, 1, 0}, {1, 2, 0.24}, {1, 5, 0}, {2, 1, 0}, {2, 2, 0}, {2, 5, 0}, {3, 5, 0}};
  for (const auto& c : kCases) {
    const game::LevelInfo* info = game::levelInfo(c.world, c.sub);
    ASSERT_NE(info, nullptr);
    EXPECT_NEAR(game::coverHeight(info->goal, info->meterFactor), c.left, 1e-9) << info->label;
  }
}

TEST(ScoreMeter, DrawsTheShrinkingCoverOverTheGold) {
  Level level("level12");
  level.frames(3);
  level.g().scoreCount = 18;
  level.frame();
  const rt::DrawCommand* cover = nullptr;
  for (const rt::DrawCommand& c : level.drawn().commands())
    if (c.type == rt::DrawCommand::Type::kImagePart && c.image->name == "scoreCoin") cover = &c;
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->x, 290);
  EXPECT_EQ(cover->y, 12);
  EXPECT_EQ(cover->partWidth, 150);
  // 18 points take 74.88 off the cover and leave 75.12. At 40 points, below, the product is 166.4,
  // more than the full height, so no cover may be drawn.
  EXPECT_NEAR(cover->partHeight, 150 - 18 * 4.16, 1e-9);

  level.g().scoreCount = 40;
  level.frame();
  for (const rt::DrawCommand& c : level.drawn().commands())
    EXPECT_FALSE(c.type == rt::DrawCommand::Type::kImagePart && c.image->name == "scoreCoin")
        << "no cover past the goal";
}

TEST(LevelTable, LabelsGoalsAndLimits) {
  int n = 0;
  for (int w = 1; w <= 3; ++w)
    for (int s = 1; s <= 5; ++s) {
      const game::LevelInfo* info = game::levelInfo(w, s);
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(std::string(info->label), "LEVEL " + std::to_string(++n));
      // A full circle is worth six points, so each goal can be met by full circles alone.
      EXPECT_EQ(static_cast<int>(info->goal) % 6, 0);
      // The factor is 150 / goal cut down by less than 0.01, such as 4.1667 to 4.16. A larger
      // factor would empty the cover before the goal is reached.
      EXPECT_LT(150 / info->goal - info->meterFactor, 0.01);
      EXPECT_GE(150 / info->goal - info->meterFactor, 0);
    }
  // A world or level outside the table gives null, not a neighbouring entry.
  EXPECT_EQ(game::levelInfo(4, 1), nullptr);
  EXPECT_EQ(game::levelInfo(1, 6), nullptr);
}

TEST(Goal, ReachedOnlyAfterTheLastStarThenMenuAfter60Frames) {
  Level level("level11");
  level.frames(3);
  // The full circle 5 will bring 6 points by its stars and the three parts on circle 1 bring 1 at
  // once: 18 + 1 = 19 now, 25 when the last star is in.
  level.g().scoreCount = 18;
  fill(level, 5, 6);
  fill(level, 1, 3);  // a partial clear lifts the score past the goal at once
  level.frame();
  ASSERT_GE(level.g().scoreCount, 19);
  EXPECT_EQ(level.g().levelFinishedControl, game::LevelFinish::kPlaying);
  while (level.g().levelFinishedControl == game::LevelFinish::kPlaying) {
    ASSERT_FALSE(level.world().exists(level.game().kinds.star) &&
                 level.g().levelFinishedControl != game::LevelFinish::kPlaying);
    level.frame();
  }
  EXPECT_FALSE(level.world().exists(level.game().kinds.star));
  EXPECT_FALSE(level.world().exists(level.game().kinds.star2));
  EXPECT_EQ(level.g().scoreCount, 25);
  // Counted from the frame in which the goal was noticed: nothing after 59, the menu on the 60th.
  level.frames(59);
  EXPECT_FALSE(level.world().exists(level.game().kinds.levelCompletedMenu));
  level.frame();
  const rt::Entity* menu = level.world().first(level.game().kinds.levelCompletedMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->x, 360);
  EXPECT_EQ(menu->y, 640);
  EXPECT_EQ(menu->depth, -9998);
  EXPECT_EQ(level.g().gamePaused, game::Paused::kBusy);
  EXPECT_EQ(level.g().levelFinishedControl, game::LevelFinish::kMenuShown);
  EXPECT_EQ(level.soundCount("snd_nextLevel"), 1);
  // Once per scene, however high the score goes.
  level.g().scoreCount = 100;
  // Longer than the 60-frame wait, so a second menu would have had time to appear.
  level.frames(70);
  EXPECT_EQ(level.world().count(level.game().kinds.levelCompletedMenu), 1);
}

TEST(Goal, LeavingTheLevelStopsEverySound) {
  Level level("level11");
  level.frames(2);
  // Something must be playing first, or the silence checked below would prove nothing.
  ASSERT_FALSE(level.world().audio().playing().empty());
  level.g().audio = game::SoundSwitch::kOff;  // so the next level starts no music of its own
  level.world().gotoScene("level12");
  EXPECT_TRUE(level.world().audio().playing().empty());
}
