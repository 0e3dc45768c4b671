// Level start, the board, and the tap dispatch of the circles.
#include <gtest/gtest.h>

#include <concepts>
#include <type_traits>

#include "ads/extra_life_button.h"
#include "level_fixture.h"
#include "scoring/score_coin_controller.h"
#include "scoring/score_counter.h"

using testing_support::Level;

namespace {

struct Place {
  double x, y;
};
// Entries 1 to 6 line up with the numbers of the outer circles, going round the ring, so the loops
// below start at 1. Entry 0 holds the centre position, that of the main circle.
const Place kBoard[7] = {{360, 640},  {360, 300}, {590, 500}, {590, 800},
                         {360, 1000}, {130, 800}, {130, 500}};

}  // namespace

// The level, piece and placed-part codes are types of their own: none goes
// into another's global or compares with another's code or a bare number,
// and a world goes in and out of the level code by name only.
static_assert(!std::is_assignable_v<game::Level&, game::IceNow>);
// Checked while compiling, so an implicit conversion added to one of these types stops the build
// before a test can run.
static_assert(!std::is_assignable_v<game::Level&, int>);
static_assert(!std::equality_comparable_with<game::Level, game::Piece>);
static_assert(!std::is_assignable_v<game::Piece&, game::KindCode>);
static_assert(!std::equality_comparable_with<game::Piece, int>);
static_assert(game::worldOf(game::worldLevel(4)) == 4);
// Screens outside the worlds read as world 0, so 0 must stay free and never number a real world.
static_assert(game::worldOf(game::Level::kSplash) == 0 && game::worldOf(game::Level::kMap) == 0 &&
              game::worldOf(game::Level::kMainMenu) == 0);
// A single part's code and a placed part's code each carry the kind, the
// donut and its mark none.
static_assert(game::singleKind(game::singlePart(6)) == 6 &&
              game::singleKind(game::kBonusCode) == 0 && game::singleKind(game::Piece{61}) == 0);
static_assert(game::partKindOf(game::placedKindCode(1)) == 1 &&
              game::partKindOf(game::KindCode::kBonusMark) == 0);

TEST(LevelStart, EveryWorldHasTheSameBoard) {
  for (const char* scene : {"level11", "level21", "level35"}) {
    SCOPED_TRACE(scene);
    Level level(scene);
    for (int n = 1; n <= 6; ++n) {
      // The globals and the circle entities each hold the position, so both are compared with the
      // table; a change to one alone fails here.
      EXPECT_EQ(level.g().circleX[n], kBoard[n].x);
      EXPECT_EQ(level.g().circleY[n], kBoard[n].y);
      const game::Circle& c = level.circle(n);
      EXPECT_EQ(c.x, kBoard[n].x);
      EXPECT_EQ(c.y, kBoard[n].y);
      EXPECT_EQ(c.depth, 200);
      EXPECT_EQ(c.image(), "circle1");
    }
    EXPECT_EQ(level.g().CircleMainx, 360);
    EXPECT_EQ(level.g().CircleMainy, 640);
    // scene[5] is the digit right after "level", the world: "level21" gives '2', so the expected
    // image is "circlemain2".
    EXPECT_EQ(level.world().first(level.game().kinds.circlemain)->image(),
              "circlemain" + std::string(1, scene[5]));
  }
}

TEST(LevelStart, StartValuesOfLevel24) {
  Level level("level24");
  // A reference to the live globals: the check after the frame reads the new randomNow, not a copy
  // of the start value.
  const game::Globals& g = level.g();
  // The scene name splits into world 2 and sublevel 4, while levelName keeps both digits as 24.
  EXPECT_EQ(g.level, game::worldLevel(2));
  EXPECT_EQ(g.subLevel, 4);
  EXPECT_EQ(g.levelName, 24);
  EXPECT_EQ(g.tryNumber, 19);
  EXPECT_EQ(g.objectSpeed, 25);
  EXPECT_EQ(g.passivePartsLayer, 40);
  EXPECT_EQ(g.iceNow, game::IceNow::kArmed);
  EXPECT_EQ(g.randomNow, game::RandomNow::kBoth);
  level.frame();
  EXPECT_EQ(g.randomNow, game::RandomNow::kNone)
      << "the generator takes the request in the first frame";
}

TEST(LevelStart, RestartGivesAFreshBoard) {
  Level level("level11");
  level.frames(3);
  level.tapCircle(2);
  level.frames(20);
  // Proves the board is no longer fresh. Without a landed part, the zero checks after the restart
  // would pass even if nothing had been reset.
  ASSERT_EQ(level.circle(2).countParts, 1);
  level.world().gotoScene("level11");
  level.frame();
  const game::Globals& g = level.g();
  EXPECT_EQ(g.tries, 0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.partMovement[k], game::kNoCircle);
  EXPECT_EQ(g.whichCircleTapped, game::kNoCircle);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(level.circle(n).countParts, 0);
  EXPECT_EQ(level.placedOn(2), 0);
}

TEST(LevelStart, GameMusicStartsOnlyWithSoundOn) {
  Level on("level11");
  EXPECT_TRUE(on.world().audio().present("snd_gamePlayBackgroundMusic"));

  // The setup leaves menu music playing and the sound switched off, so the start of the level is
  // held to two things: it starts no music of its own and leaves the other playing.
  Level off("level12", 1, [](Level& l) {
    l.world().audio().play("snd_startMenuBackgroundMusicLoop", 5, true);
    l.g().audio = game::SoundSwitch::kOff;
  });
  off.frame();
  EXPECT_TRUE(off.world().audio().present("snd_startMenuBackgroundMusicLoop"));
  EXPECT_FALSE(off.world().audio().present("snd_gamePlayBackgroundMusic"));
}

TEST(OpeningClouds, LeaveInFrames62And49) {
  Level level("level11");
  const auto& k = level.game().kinds;
  int lastCloud1 = 0, lastCloud2 = 0;
  // Each variable keeps the last frame in which its cloud was still in play, so one more is the
  // first frame without it: last seen in 61 gives 62. Running to 70 goes past both exits; a cloud
  // that stayed would give 71, and one never seen would give 1.
  for (int f = 1; f <= 70; ++f) {
    level.frame();
    if (level.world().count(k.cloud1) > 0) lastCloud1 = f;
    if (level.world().count(k.cloud2) > 0) lastCloud2 = f;
  }
  EXPECT_EQ(lastCloud1 + 1, 62);
  EXPECT_EQ(lastCloud2 + 1, 49);
  EXPECT_EQ(level.world().first(k.startingEffect)->depth, -999);
}

// Which movement flags an accepted tap sets, by piece code.
TEST(TapDispatch, FlagsByPieceCode) {
  // Codes 0 to 5 stand for a single part of kind code + 1. In longer codes each digit is a kind,
  // and the run wraps after 6: 23 is kinds 2 and 3, 612 is kinds 6, 1 and 2.
  const struct {
    int code;  // as dumps show it
    std::vector<int> kinds;
  } kCases[] = {{0, {1}},         {1, {2}},         {2, {3}},         {3, {4}},
                {4, {5}},         {5, {6}},         {12, {1, 2}},     {23, {2, 3}},
                {34, {3, 4}},     {45, {4, 5}},     {56, {5, 6}},     {61, {6, 1}},
                {123, {1, 2, 3}}, {234, {2, 3, 4}}, {345, {3, 4, 5}}, {456, {4, 5, 6}},
                {561, {5, 6, 1}}, {612, {6, 1, 2}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    Level level("level31");
    level.frames(3);
    // Only the code is replaced; the piece dealt at the start stays on the board. The flags must
    // therefore follow the code.
    level.g().spawned = game::Piece{c.code};
    game::Globals& g = level.g();
    // The controller is called directly, with the tapped circle set by hand, so no frame passes
    // between raising the flags and reading them.
    g.circleTapped = 3;
    ASSERT_TRUE(game::circleClickController(level.game()));
    for (int k = 1; k <= 6; ++k) {
      const bool set = std::find(c.kinds.begin(), c.kinds.end(), k) != c.kinds.end();
      // A raised flag holds the number of the target circle, here 3, and not just a yes or no.
      EXPECT_EQ(g.partMovement[k], set ? 3 : game::kNoCircle) << "kind " << k;
    }
    EXPECT_EQ(g.bonusDonutMovement, game::kNoCircle);
    EXPECT_EQ(g.tries, 1);
  }
}

TEST(TapDispatch, BonusDonutSetsOnlyItsFlag) {
  Level level("level11");
  level.frames(3);
  // The donut has a movement flag outside partMovement, so all six part flags must stay down.
  level.g().spawned = game::kBonusCode;
  level.g().circleTapped = 5;
  ASSERT_TRUE(game::circleClickController(level.game()));
  EXPECT_EQ(level.g().bonusDonutMovement, 5);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(level.g().partMovement[k], game::kNoCircle);
}

// Every refusing condition, one at a time: the tap still sounds, and
// changes nothing else.
TEST(TapDispatch, RefusedTapsSoundButChangeNothing) {
  using Setup = std::function<void(Level&)>;
  const struct {
    const char* why;
    Setup setup;
    int tappedCircle;
  } kCases[] = {
      {"paused", [](Level& l) { l.g().gamePaused = game::Paused::kMenuOpen; }, 4},
      {"busy", [](Level& l) { l.g().gamePaused = game::Paused::kBusy; }, 4},
      {"frozen circle", [](Level& l) { game::scoreCoin(l.game())->icedCircle = 4; }, 4},
      {"completion marker",
       [](Level& l) {
         // The marker sits on circle 1 at (360, 300) while circle 4 is tapped: having one in play
         // refuses taps on other circles too.
         l.world().create<game::Prop>(360, 300, 99, l.game(), l.game().kinds.starDonut, "");
       },
       4},
      {"stars flying",
       [](Level& l) {
         // Placed at (900, 900), away from every circle, so its presence alone has to refuse the
         // tap.
         l.world().create<game::Prop>(900, 900, -2, l.game(), l.game().kinds.star, "");
       },
       4},
      {"extra try being granted",
       [](Level& l) { game::extraLifeButton(l.game())->extraLifeButtonTapped = 1; }, 4},
      // Between a landing and the next piece: nothing to send, and no
      // movement flag left up for a later piece to follow off the board.
      {"no piece in play",
       [](Level& l) {
         for (rt::Entity* part : l.parts()) part->destroy();
       },
       4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    Level level("level21");
    level.frames(3);
    c.setup(level);
    level.frame();  // let noStars see a star
    // Drops sounds started during the opening frames and the setup, so the count below covers the
    // tap alone.
    level.started().clear();
    level.tapCircle(c.tappedCircle);
    EXPECT_EQ(level.g().tries, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(level.g().partMovement[k], game::kNoCircle);
    EXPECT_EQ(level.g().whichCircleTapped, game::kNoCircle);
    EXPECT_EQ(level.soundCount("snd_touchClick"), 1);
    EXPECT_NEAR(level.circle(c.tappedCircle).scaleX, 0.9, 1e-9) << "the circle still pulses";
    // circleTapped records even a refused tap, so it can't tell whether one was accepted;
    // whichCircleTapped and tries can.
    EXPECT_EQ(level.g().circleTapped, c.tappedCircle);
  }
}

TEST(TapDispatch, OtherCircleAcceptedWhileOneIsFrozen) {
  Level level("level21");
  level.frames(3);
  game::scoreCoin(level.game())->icedCircle = 4;
  level.tapCircle(2);
  EXPECT_EQ(level.g().tries, 1);
  EXPECT_EQ(level.g().whichCircleTapped, 2);
}

TEST(TapDispatch, TapOnEmptyCanvasCostsNothing) {
  Level level("level11");
  level.frames(3);
  // This point is nearly 400 units from the closest circle centre, circle 4 at (360, 1000).
  level.tap(700, 1200);
  EXPECT_EQ(level.g().tries, 0);
  for (rt::Entity* p : level.parts()) EXPECT_EQ(p->speed, 0);
}

TEST(Occupancy, FlagsFollowPlacedPartsOfTheirOwnCircle) {
  Level level("level11");
  level.frames(3);
  level.place(2, 3);
  // A donut on circle 5 is no numbered part, so it must raise none of that circle's flags.
  level.world().create<game::Prop>(level.g().circleX[5], level.g().circleY[5], 40, level.game(),
                                   level.game().kinds.bonusDonutPassive, "goldenDonut");
  level.frame();
  for (int n = 1; n <= 6; ++n)
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(level.circle(n).placeFullPart[k], n == 2 && k == 3 ? 1 : 0)
          << "circle " << n << " kind " << k;
  // A 10 by 10 box centred on circle 2 at (590, 500), which removes the part placed there and
  // reaches no other circle's centre.
  level.world().clearRegion(rt::Rect::fromSize(590 - 5, 500 - 5, 10, 10),
                            level.game().kinds.circleHolds);
  // The flag is read after another frame, which brings it in line with what the circle now holds.
  level.frame();
  EXPECT_EQ(level.circle(2).placeFullPart[3], 0);
}
