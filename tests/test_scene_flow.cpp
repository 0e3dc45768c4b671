// The scenes and the ways between them, with their delays; progress.
#include <gtest/gtest.h>

#include <fstream>

#include "app_fixture.h"
#include "shell/level_map.h"
#include "shell/progress.h"

using testing_support::App;
using testing_support::TempDir;

TEST(SceneFlow, SplashLastsOneHundredFiftyFramesThenTheMainMenu) {
  TempDir dir;
  App app("splash_screen", dir.path());
  EXPECT_EQ(app.g().level, game::Level::kSplash);
  EXPECT_EQ(app.untilSceneChanges(), 150);
  EXPECT_EQ(app.world().scene(), "main_menu");
  EXPECT_EQ(app.g().level, game::Level::kMainMenu);
  EXPECT_TRUE(app.world().audio().present("snd_startMenuBackgroundMusicLoop"));
}

// The second tap, ten frames after the first, starts the wait anew: the full 30 frames are still
// to come after it, where a wait from the first tap would have about 20 left. Both taps play the
// sound.
TEST(SceneFlow, TheMapComesThirtyFramesAfterTheLastTapOnPlay) {
  TempDir dir;
  App app("main_menu", dir.path());
  app.frame();
  app.tapOn("playButton");
  app.frames(10);
  app.tapOn("playButton");
  EXPECT_EQ(app.soundCount("snd_levelButtonPressed"), 2);
  EXPECT_EQ(app.untilSceneChanges(), 30);
  EXPECT_EQ(app.world().scene(), "map_menu");
  EXPECT_EQ(app.g().level, game::Level::kMap);
}

TEST(SceneFlow, ALevelButtonStartsItsLevelEightyFramesAfterTheLastTap) {
  TempDir dir;
  App app("map_menu", dir.path());
  app.frames(2);
  // Four taps but only three steps of growth: the button gains 0.2 a tap up to 1.6, and the fourth
  // tap only restarts the wait. No frames run after it, so the 80 below count from that last tap.
  for (int i = 0; i < 4; ++i) {
    app.tapOn("level11Button");
    if (i < 3) app.frames(2);
  }
  const rt::Entity* button = app.first("level11Button");
  EXPECT_NEAR(button->scaleX, 1.6, 1e-9) << "1.2, 1.4, 1.6 and no further";
  EXPECT_EQ(app.untilSceneChanges(), 80);
  EXPECT_EQ(app.world().scene(), "level11");
}

TEST(SceneFlow, BackKeyInEveryScene) {
  TempDir dir;
  for (const char* scene : {"splash_screen", "main_menu"}) {
    App app(scene, dir.path());
    app.frames(2);
    app.back();
    // Thirty frames outlast the 10-frame delay the key has on the map, yet with the two before
    // them stay well short of the splash screen's own 150, so a scene change here could only come
    // from the key.
    app.frames(30);
    EXPECT_EQ(app.world().scene(), scene) << "the back key does nothing here";
  }
  App map("map_menu", dir.path());
  map.frames(2);
  map.back();
  EXPECT_EQ(map.untilSceneChanges(), 10);
  EXPECT_EQ(map.world().scene(), "main_menu");

  App level("level12", dir.path());
  level.frames(3);
  level.back();
  EXPECT_EQ(level.g().gamePaused, game::Paused::kPlaying) << "play goes on while the menu opens";
  level.frames(2);
  // A tap that counts as a try shows that the circles still take input during the wait for the
  // menu.
  level.tapCircle(2);
  EXPECT_EQ(level.g().tries, 1);
  level.back();  // within the 5 frames: restarts the wait
  level.frames(4);
  // The two frames before the second press and the four after it already exceed five, so the menu
  // would be open by now if the wait had not restarted. The next frame is the fifth since that
  // press.
  EXPECT_FALSE(level.first("inGameMenu"));
  level.frame();
  EXPECT_TRUE(level.first("inGameMenu"));
  EXPECT_EQ(level.g().gamePaused, game::Paused::kMenuOpen);
  level.back();  // with the menu open the key does nothing
  level.frames(10);
  EXPECT_EQ(level.world().count(level.game().kinds.inGameMenu), 1);
}

TEST(SceneFlow, RestartHomeAndNextLevelWithTheirDelays) {
  TempDir dir;
  // Restart and home are reached through the pause menu, next level through the level-completed
  // menu. The two next-level cases leave the fifth level of a world, so the code must go from 15
  // to 21 and from 25 to 31, not to 16 or 26.
  const struct {
    const char* button;
    const char* from;
    const char* to;
    int delay;
    bool pauseFirst;
  } kCases[] = {{"inGameRestartButton", "level23", "level23", 30, true},
                {"inGameHomeButton", "level23", "main_menu", 30, true},
                {"inGameNextLevelButton", "level15", "level21", 20, false},
                {"inGameNextLevelButton", "level25", "level31", 20, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.button) + " in " + c.from);
    App app(c.from, dir.path());
    app.frames(3);
    if (c.pauseFirst) {
      app.tapOn("menuButtonInGame");
      app.frames(6);
    } else {
      // A score far past the goal, then 62 frames: the level-completed menu needs 60 after the
      // goal is noticed, and two are to spare.
      app.g().scoreCount = 500;
      app.frames(62);
    }
    app.tapOn(c.button);
    EXPECT_EQ(app.untilSceneChanges(), c.delay);
    EXPECT_EQ(app.world().scene(), c.to);
  }
}

TEST(SceneFlow, AfterTheLastLevelComingSoonWhileTheGameRunsOn) {
  TempDir dir;
  App app("level35", dir.path());
  app.frames(3);
  app.g().scoreCount = 150;
  app.frames(62);
  ASSERT_TRUE(app.first("levelCompletedMenu"));
  app.tapOn("inGameNextLevelButton");
  app.frames(20);
  EXPECT_EQ(app.world().message(), std::optional<std::string>("Coming Soon!"));
  const std::int64_t frame = app.world().frameNumber();
  app.frames(5);
  // The frame number goes on rising under the message, so the message does not halt the world.
  EXPECT_EQ(app.world().frameNumber(), frame + 5);
  EXPECT_EQ(app.world().scene(), "level35");
  app.tap(100, 100);  // dismisses the message, and only that
  EXPECT_FALSE(app.world().message());
  // The home button still works after the message is dismissed, so the last level is no dead end.
  app.tapOn("inGameHomeButton");
  EXPECT_EQ(app.untilSceneChanges(), 30);
}

TEST(Progress, AdvanceTable) {
  TempDir dir;
  for (int p = 1; p <= 15; ++p) {
    // Turns a running number from 1 to 15 into a level code, world in the tens and level in the
    // units: p = 7 gives 6 / 5 * 10 + 10 + 6 % 5 + 1 = 22. The expected next code is the same
    // formula for p + 1, so 5 (code 15) leads to 21, while 35 stays 35.
    const int code = (p - 1) / 5 * 10 + 10 + (p - 1) % 5 + 1;
    SCOPED_TRACE(code);
    App app("level" + std::to_string(code), dir.path());
    app.g().levelFinished = code;
    game::completedLevelController(app.game());
    const int next = p == 15 ? 35 : ((p) / 5 * 10 + 10 + (p) % 5 + 1);
    EXPECT_EQ(app.g().levelFinished, next);
  }
}

TEST(Progress, OnlyTheFurthestLevelAdvancesAndItIsStored) {
  TempDir dir;
  {
    App app("level13", dir.path());
    app.frame();
    // The stored progress is ahead of the level being played, so completing level 13 again must
    // not pull it back.
    app.g().levelFinished = 21;
    game::completedLevelController(app.game());
    EXPECT_EQ(app.g().levelFinished, 21) << "an earlier level changes nothing";
    app.g().levelFinished = 13;
    app.frames(3);
    app.g().scoreCount = 54;
    app.frames(62);  // the level-completed menu records the progress
    EXPECT_EQ(app.g().levelFinished, 14);
  }
  // A second app on the same folder, made after the first is gone, can know the 14 only from the
  // disk.
  App next("splash_screen", dir.path());
  EXPECT_EQ(next.g().levelFinished, 14) << "read at app start";
}

// Progress is read before the first scene is built, so a run started on
// the map or in a level shows it: every unlocked level's button, and no
// first-run arrow.
TEST(Progress, AScenePickedAtStartSeesTheStoredProgress) {
  struct Case {
    const char* scene;
    const char* arrow;
  };
  for (const Case& c :
       {Case{"map_menu", "introductionArrow3"}, Case{"level11", "introductionArrow2"}}) {
    SCOPED_TRACE(c.scene);
    TempDir dir;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the app reads it.
    std::ofstream(dir.path() / "save.ini") << "[Level]\nLatest = 35\n";
    App app(c.scene, dir.path());
    app.frame();
    EXPECT_EQ(app.g().levelFinished, 35);
    EXPECT_EQ(app.first(c.arrow), nullptr) << "no first-run arrow";
    if (std::string(c.scene) == "map_menu") {
      for (int code : {11, 25, 35})
        EXPECT_TRUE(app.first("level" + std::to_string(code) + "Button")) << code;
    }
  }
}

TEST(Progress, ABrokenSaveNeverLocksThePlayerOut) {
  TempDir dir;
  {
    // The inner block closes the stream, and so flushes the file, before the app starts.
    std::ofstream f(dir.path() / "save.ini");
    f << "[Level]\nLatest = 17\n";
  }
  App app("splash_screen", dir.path());
  app.frame();
  // 17 lies between the codes 15 and 21 and names no level. It is read as 15, the last level
  // before it, and the map then shows all five buttons of the first world.
  EXPECT_EQ(app.g().levelFinished, 15);
  app.world().gotoScene("map_menu");
  app.frame();
  for (int code : {11, 12, 13, 14, 15})
    EXPECT_TRUE(app.first("level" + std::to_string(code) + "Button")) << code;
}
