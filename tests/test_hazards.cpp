// The ice of the second world and the hand of the third.
#include <gtest/gtest.h>

#include <type_traits>

#include "level_fixture.h"
#include "scoring/hand.h"
#include "scoring/hand_controller.h"
#include "scoring/score_coin_controller.h"
#include "scoring/score_counter.h"

using testing_support::Level;

namespace {

// Both lookups are dereferenced without a check, so call them only on a level whose scene has the
// controllers.
game::ScoreCoinController& coin(Level& l) { return *game::scoreCoin(l.game()); }
game::HandController& hands(Level& l) { return *game::handController(l.game()); }

// Sets the score and runs a few frames, so the rules and the placing act.
void scoreTo(Level& l, double s, int frames = 3) {
  // The score is written straight in, so it can jump over values that play would pass through.
  // Tests rely on this to skip whole ranges.
  l.g().scoreCount = s;
  l.frames(frames);
}

}  // namespace

// A global's codes are its own type: another global's code, or a sound
// flag, cannot be written into it.
static_assert(!std::is_assignable_v<game::IceNow&, decltype(game::SoundFlag::kRaised)>);
// The trait asks whether the plain assignment would compile, so a mix-up between the codes fails
// the build and not a run.
static_assert(!std::is_assignable_v<game::IceNow&, game::Paused>);
static_assert(!std::is_assignable_v<game::SoundFlag&, int>);

// One full cycle on a single level: armed at 5.5, frozen at 6, thawed at 24, with the same circle
// and the same ice entity followed throughout.
TEST(Ice, Level21FreezesAtSixAndThawsAtTwentyFour) {
  Level level("level21");
  level.frames(3);
  scoreTo(level, 5.5);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kArmed);
  scoreTo(level, 6);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen);
  // Kept in a local because icedCircle goes back to kNoCircle at the thaw, while the tap after it
  // still needs the number.
  const int n = coin(level).icedCircle;
  ASSERT_GE(n, 1);
  const rt::Entity* ice = level.world().first(level.game().kinds.ice);
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->x, level.g().circleX[n]);
  EXPECT_EQ(ice->depth, -990);
  EXPECT_EQ(level.soundCount("snd_iceBegin"), 1);
  level.frames(30);
  EXPECT_EQ(ice->frame, 3) << "the ice sets and stops at its last frame";
  level.tapCircle(n);
  EXPECT_EQ(level.g().tries, 0) << "a frozen circle refuses pieces";

  // Two frames only: the thaw has begun but the breaking ice is still in the world, so the pointer
  // can be read. Twenty frames further on the entity is gone and must not be touched.
  scoreTo(level, 24, 2);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kThawed);
  EXPECT_EQ(coin(level).icedCircle, game::kNoCircle);
  EXPECT_EQ(ice->image(), "iceBreaking");
  EXPECT_EQ(level.soundCount("snd_iceEnd"), 1);
  // The same tap that left tries at 0 under the ice now raises it to 1, so the circle takes pieces
  // again.
  level.tapCircle(n);
  EXPECT_EQ(level.g().tries, 1);
  level.frames(20);
  EXPECT_FALSE(level.world().exists(level.game().kinds.ice));
  scoreTo(level, 28, 20);
  EXPECT_FALSE(level.world().exists(level.game().kinds.ice)) << "no further ice in this level";
}

TEST(Ice, Level23FreezesTwiceAndRearmsOnce) {
  Level level("level23");
  level.frames(3);
  scoreTo(level, 6);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen);
  scoreTo(level, 30, 2);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kThawed);
  // With the two frames above, this makes six since the score reached 30, enough to pass the
  // re-arming delay.
  level.frames(4);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kArmed) << "re-armed 5 frames after the thaw";
  scoreTo(level, 36);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen);
  // Ten frames is twice the re-arming delay, so a wrong second re-arm would have shown by now.
  scoreTo(level, 60, 10);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kThawed) << "the last thaw does not re-arm";
}

TEST(Ice, JumpingOverAThawRangeKeepsTheCircleFrozen) {
  Level level("level24");
  level.frames(3);
  // Freezes one point below the thaw range, so the next jump can clear it completely.
  scoreTo(level, 41);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen);
  scoreTo(level, 49, 10);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen)
      << "42..48 passed over; 48..72 needs an armed ice";
  // At 72 the ice thaws, which shows the circle was only waiting for a later thaw score and was
  // not stuck.
  scoreTo(level, 72, 2);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kThawed);
}

TEST(Ice, LastFreezesOfLevels15And25NeverThawByScore) {
  const struct {
    const char* scene;
    double freezeAt;
  } kCases[] = {{"level15", 108}, {"level25", 90}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.scene);
    Level level(c.scene);
    level.frames(3);
    // Armed by hand, so the freeze under test does not depend on the level having gone through any
    // earlier freeze and thaw.
    level.g().iceNow = game::IceNow::kArmed;
    scoreTo(level, c.freezeAt);
    EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen);
    // 500 lies far above both freezing scores, and thirty frames leave ample time for a thaw to
    // show.
    scoreTo(level, 500, 30);
    EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen);
  }
}

TEST(Ice, NeverOnACircleWithACompletionMarkerAndNoneInTheFirstWorld) {
  // A choice that ignored the markers could still land on circle 6 by luck with one seed, but
  // hardly with twenty.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Level level("level22", seed);
    level.frames(3);
    // Markers on circles 1 to 5 leave 6 as the only one allowed, so the expected answer is the
    // same for every seed.
    for (int n = 1; n <= 5; ++n)
      level.world().create<game::Prop>(level.g().circleX[n], level.g().circleY[n], 99, level.game(),
                                       level.game().kinds.starDonut, "starDonut");
    scoreTo(level, 12, 1);
    int frames = 0;
    // The request can stay open for some frames before a circle is frozen. The cap of 300 turns an
    // endless search into a failed check below instead of a hanging test.
    while (level.g().iceNow == game::IceNow::kFreezeRequested && frames < 300) {
      level.frame();
      ++frames;
    }
    EXPECT_EQ(coin(level).icedCircle, 6);
  }
  Level plain("level13");
  plain.frames(3);
  scoreTo(plain, 50, 10);
  // The state is armed here too, so it is not a missing arming that keeps the ice away at this
  // score.
  EXPECT_EQ(plain.g().iceNow, game::IceNow::kArmed);
  EXPECT_FALSE(plain.world().exists(plain.game().kinds.ice));
}

TEST(Ice, AFreezeDueDuringAPauseComesWhenThePauseEnds) {
  Level level("level21");
  level.frames(3);
  // Paused before the score is set; the other way round, the ice could be placed before the pause
  // took hold.
  level.g().gamePaused = game::Paused::kMenuOpen;
  scoreTo(level, 6, 20);
  // The score rule still runs during the pause and leaves its request standing; only the placing
  // waits.
  EXPECT_EQ(level.g().iceNow, game::IceNow::kFreezeRequested);
  EXPECT_FALSE(level.world().exists(level.game().kinds.ice));
  level.g().gamePaused = game::Paused::kPlaying;
  level.frames(2);
  EXPECT_EQ(level.g().iceNow, game::IceNow::kFrozen);
  EXPECT_TRUE(level.world().exists(level.game().kinds.ice));
}

TEST(Ice, AFrozenCircleKeepsItsPartsAndItsIceThroughACompletion) {
  Level level("level21");
  level.frames(3);
  scoreTo(level, 6);
  const int frozen = coin(level).icedCircle;
  // The parts are placed directly, since a tap on the frozen circle would be refused.
  for (int k = 1; k <= 3; ++k) level.place(frozen, k);
  // Any circle but the frozen one will do: 2 when circle 1 is frozen, otherwise 1.
  const int other = frozen == 1 ? 2 : 1;
  // Parts 1 to 6 fill the other circle, and the forty frames after it let its completion run.
  for (int k = 1; k <= 6; ++k) level.place(other, k);
  level.frames(40);
  // The counter and the part entities are separate records, so both are checked: a completion
  // could clear one and leave the other.
  EXPECT_EQ(level.circle(frozen).countParts, 3);
  EXPECT_EQ(level.placedOn(frozen), 3);
  EXPECT_TRUE(level.world().exists(level.game().kinds.ice));
  EXPECT_EQ(coin(level).icedCircle, frozen);
}

TEST(Hand, OnCircleThreeOfLevel33) {
  // A fixed seed makes the hand's random choices repeat from run to run.
  Level level("level33", 7);
  level.frames(3);
  for (int k : {2, 4}) level.place(3, k);  // only circle 3 holds parts
  level.frame();
  // The timer is set to run out at once, so the test does not wait on the chance that normally
  // sends the hand.
  hands(level).setTimer(game::HandController::kSendHand, 1);
  int frames = 0;
  while (!level.world().exists(level.game().kinds.hand) && frames < 200) {
    level.frame();
    ++frames;
  }
  const rt::Entity* hand = level.world().first(level.game().kinds.hand);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->x, 900 - 20) << "entered at x 900, one frame's travel ago";
  EXPECT_EQ(hand->y, 800);
  EXPECT_EQ(hand->image(), "hand1");
  EXPECT_EQ(hand->speed, 20);
  EXPECT_EQ(level.g().gamePaused, game::Paused::kBusy);
  level.tapCircle(1);
  EXPECT_EQ(level.g().tries, 0) << "taps are refused while the hand is out";
  while (hands(level).start == 1) level.frame();
  hand = level.world().first(level.game().kinds.hand);
  // Steps of 20 from 900 give 600 and then 580, so a rest at 590 is an exact stopping place and
  // not merely where a step ended.
  EXPECT_EQ(hand->x, 590);
  EXPECT_EQ(hand->y, 800);
  EXPECT_EQ(hand->speed, 0);
  // partToPull holds an id, not a pointer. The entity is looked up before the pull so that the
  // same part can be followed once the hand has it.
  rt::Entity* part = level.world().byId(level.g().partToPull);
  ASSERT_NE(part, nullptr);
  // 29 frames and then one more pin the pull to the 30th frame exactly.
  level.frames(29);
  EXPECT_EQ(level.circle(3).countParts, 2) << "the hand holds still for 30 frames";
  level.frame();
  EXPECT_EQ(level.circle(3).countParts, 1);
  EXPECT_EQ(part->image(), "pie35Offset");
  EXPECT_EQ(level.soundCount("snd_hand"), 1);
  level.frames(2);
  EXPECT_DOUBLE_EQ(part->scaleX, 1.5);
  EXPECT_GT(hand->x, 590);
  while (level.world().exists(level.game().kinds.hand)) {
    EXPECT_EQ(level.g().gamePaused, game::Paused::kBusy);
    level.frame();
  }
  EXPECT_EQ(level.g().gamePaused, game::Paused::kPlaying);
  EXPECT_EQ(level.g().takeNow, game::TakeNow::kIdle);
  // Two parts were placed and one left with the hand.
  EXPECT_EQ(level.placedOn(3), 1);
  level.tapCircle(2);
  EXPECT_EQ(level.g().tries, 1) << "play resumes";
}

TEST(Hand, ChanceOnlyInSubLevelsTwoToFiveAndNeverWithOneTryLeft) {
  const struct {
    const char* scene;
    int triesUsed;
    bool comes;
  } kCases[] = {
      {"level31", 0, false}, {"level32", 17, false}, {"level35", 0, true}, {"level21", 0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.scene);
    int sent = 0;
    // The outcome is random: a level where the hand may come needs a single hit in 200 seeds,
    // while the others must give none at all.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      Level level(c.scene, seed);
      level.frames(3);
      level.g().tries = c.triesUsed;
      // Called directly, and the pending timer shows the draw's result at once, without waiting
      // for a hand to appear.
      game::handRandom(level.game());
      sent += hands(level).timerPending(game::HandController::kSendHand);
    }
    if (c.comes)
      EXPECT_GT(sent, 0);
    else
      EXPECT_EQ(sent, 0);
  }
}

TEST(Hand, ComesLaterWhenEveryCircleIsEmpty) {
  Level level("level34", 3);
  level.frames(3);
  hands(level).setTimer(game::HandController::kSendHand, 1);
  level.frames(30);
  EXPECT_FALSE(level.world().exists(level.game().kinds.hand));
  EXPECT_TRUE(hands(level).timerPending(game::HandController::kSendHand))
      << "drawn again every frame";
  // One part on circle 5 gives the repeated draw something to find, so the waiting timer can at
  // last send a hand.
  level.place(5, 6);
  int frames = 0;
  while (!level.world().exists(level.game().kinds.hand) && frames < 300) {
    level.frame();
    ++frames;
  }
  ASSERT_TRUE(level.world().exists(level.game().kinds.hand));
  EXPECT_EQ(level.world().first(level.game().kinds.hand)->image(), "hand2");
  // This hand comes in from the left edge, one step of 20 after entering at -150, unlike the one
  // for circle 3, which enters at 900.
  EXPECT_EQ(level.world().first(level.game().kinds.hand)->x, -150 + 20);
}

TEST(Hand, ACircleEmptiedWhileTheHandFliesInSendsItAwayEmptyHanded) {
  Level level("level32", 5);
  level.frames(3);
  level.place(6, 2);
  level.frame();
  hands(level).setTimer(game::HandController::kSendHand, 1);
  while (!level.world().exists(level.game().kinds.hand)) level.frame();
  // The part goes before the hand arrives.
  level.world().clearRegion(rt::Rect::fromSize(125, 495, 10, 10), level.game().kinds.circleHolds);
  // Clearing the region removes the part entities but is not relied on for the count, so the count
  // is set to match.
  level.circle(6).countParts = 0;
  int frames = 0;
  while (level.world().exists(level.game().kinds.hand) && frames < 200) {
    level.frame();
    ++frames;
  }
  EXPECT_LT(frames, 200) << "the hand leaves";
  EXPECT_EQ(level.g().gamePaused, game::Paused::kPlaying);
  // Still 0 and not -1: nothing was taken off a circle that had nothing left.
  EXPECT_EQ(level.circle(6).countParts, 0);
  EXPECT_EQ(level.soundCount("snd_hand"), 0);
}

// The level ends while a hand is out: its leaving keeps the level held, so
// the end menu keeps its buttons and the board takes no tap under it.
TEST(Hand, LeavingUnderAnEndMenuKeepsTheLevelHeld) {
  Level level("level33", 7);
  level.frames(3);
  for (int k : {2, 4}) level.place(3, k);
  level.g().scoreCount = 78;  // the goal: the level-completed menu comes 60 frames on
  // Half of the 60 frames before the menu, so the hand sent next is still out when the menu opens.
  level.frames(30);
  hands(level).setTimer(game::HandController::kSendHand, 1);
  // At most 25 frames, so the hand is out by frame 55, ahead of the menu at 60.
  for (int n = 0; n < 25 && !level.world().exists(level.game().kinds.hand); ++n) level.frame();
  ASSERT_TRUE(level.world().exists(level.game().kinds.hand));
  for (int n = 0; n < 200 && !level.world().exists(level.game().kinds.levelCompletedMenu); ++n)
    level.frame();
  ASSERT_TRUE(level.world().exists(level.game().kinds.hand)) << "the menu came under the hand";
  for (int n = 0; n < 200 && level.world().exists(level.game().kinds.hand); ++n) level.frame();
  level.frames(5);
  ASSERT_TRUE(level.world().exists(level.game().kinds.levelCompletedMenu));
  // A hand that leaves during play sets kPlaying; here the menu's hold has to outlast it.
  EXPECT_EQ(level.g().gamePaused, game::Paused::kBusy);
  EXPECT_TRUE(level.world().exists(level.game().kinds.inGameHomeButton));
  // Compared with its own earlier value, so the check needs no assumption about tries used so far.
  const int tries = level.g().tries;
  level.tapCircle(1);
  EXPECT_EQ(level.g().tries, tries);
}
