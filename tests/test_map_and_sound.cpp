// The level map's scrolling and buttons; the sound protocol and switch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "board/circle.h"
#include "game/audio_controller.h"
#include "scoring/hand.h"
#include "scoring/ice.h"
#include "scoring/score_counter.h"
#include "shell/end_menus.h"
#include "shell/in_game_menu.h"
#include "shell/level_map.h"

using testing_support::App;
using testing_support::TempDir;

namespace {

// The cast is unchecked: call this only in a scene that has an entity named "map".
game::Map& map(App& app) { return *static_cast<game::Map*>(app.first("map")); }

// Builds the input of one frame with a single pointer event. A gesture is therefore a run of
// frames, one call for each press, move and release.
rt::FrameInput pointer(rt::PointerAction a, double x, double y) {
  rt::FrameInput in;
  in.pointer = {{a, x, y}};
  return in;
}

}  // namespace

TEST(Map, RestsAtTheBottomWithTheFirstLevelAndItsArrow) {
  TempDir dir;
  App app("map_menu", dir.path());
  app.frames(2);
  // At rest the map's y equals the canvas height of 1280; dragging down raises it and brings the
  // upper levels into view.
  EXPECT_EQ(map(app).y, 1280);
  const rt::Entity* button = app.first("level11Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->x, 361);
  EXPECT_EQ(button->y, 1116);
  EXPECT_FALSE(app.first("level12Button"));
  const rt::Entity* arrow = app.first("introductionArrow3");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->x, 358);
  EXPECT_EQ(arrow->y, 1096);
  // 2 frames before and 157 here make 159, the last on which the arrow exists; the next frame is
  // the 160th.
  app.frames(157);
  EXPECT_TRUE(app.first("introductionArrow3"));
  app.frame();
  EXPECT_FALSE(app.first("introductionArrow3")) << "gone 160 frames after the scene began";
  EXPECT_TRUE(app.first("penguen"));
  EXPECT_TRUE(app.first("pieMan"));
}

TEST(Map, AFlickOfThirtyGlidesTwentySevenOverNineFrames) {
  TempDir dir;
  App app("map_menu", dir.path());
  app.frames(2);
  app.frame(pointer(rt::PointerAction::kPress, 300, 500));
  app.frame(pointer(rt::PointerAction::kMove, 300, 600));
  app.frame(pointer(rt::PointerAction::kMove, 300, 670));
  // The moves add up to 100 + 70 = 170, so the map follows the finger pixel for pixel.
  EXPECT_EQ(map(app).y, 1280 + 170);
  app.frame(pointer(rt::PointerAction::kRelease, 300, 700));  // last movement 30 down
  std::vector<double> steps;
  double last = 1280 + 170;  // a release moves nothing: it only reports the movement
  // The glide's first step is taken in the very frame of the release.
  EXPECT_EQ(map(app).y, last + 5);
  steps.push_back(map(app).y - last);
  last = map(app).y;
  // Twelve frames outlast the eight steps still to come, and frames without movement are left out
  // of the list.
  for (int i = 0; i < 12; ++i) {
    app.frame();
    if (map(app).y != last) steps.push_back(map(app).y - last);
    last = map(app).y;
  }
  // Each step is half a pixel shorter than the one before, and together they make 27. Halves are
  // exact in a double, so comparing with == is sound.
  EXPECT_EQ(steps, (std::vector<double>{5, 4.5, 4, 3.5, 3, 2.5, 2, 1.5, 1}));
}

TEST(Map, SmallFlicksDoNotGlideATouchStopsAGlideAndTheEndsHold) {
  TempDir dir;
  App app("map_menu", dir.path());
  app.frames(2);
  app.frame(pointer(rt::PointerAction::kPress, 300, 500));
  // Moves the map well away from its lower end, so that a glide in either direction would not be
  // hidden by the limit.
  app.frame(pointer(rt::PointerAction::kMove, 300, 800));
  app.frame(pointer(rt::PointerAction::kRelease, 300, 803));
  const double after = map(app).y;
  app.frames(5);
  EXPECT_EQ(map(app).y, after) << "3 px or less: no glide";

  app.frame(pointer(rt::PointerAction::kPress, 300, 500));
  app.frame(pointer(rt::PointerAction::kMove, 300, 400));
  app.frame(pointer(rt::PointerAction::kRelease, 300, 340));  // a flick upward
  app.frame(pointer(rt::PointerAction::kPress, 300, 340));    // a touch stops it
  // Read after the touch. The flick of 60 would otherwise still be carrying the map during the
  // next three frames.
  const double held = map(app).y;
  app.frames(3);
  EXPECT_EQ(map(app).y, held);
  // Far beyond any real drag, to run into the limit. The map's y stays between 1280 and 3840, a
  // travel of two canvas heights.
  app.frame(pointer(rt::PointerAction::kMove, 300, 5000));
  EXPECT_EQ(map(app).y, 3840);
  for (const char* b : {"level11Button", "penguen", "pieMan"})
    EXPECT_GT(app.first(b)->y, 1280) << b << " lies below the canvas at the top of the map";
  app.frame(pointer(rt::PointerAction::kMove, 300, -5000));
  EXPECT_EQ(map(app).y, 1280);
}

TEST(Map, AllFifteenButtonsOnceEverythingIsUnlocked) {
  TempDir dir;
  App app("map_menu", dir.path());
  // Progress is a level's number, world then place, so 35 is the last level of the third world.
  // The scene is entered again so that the map is laid out from the new value.
  app.g().levelFinished = 35;
  app.world().gotoScene("map_menu");
  app.frame();
  int buttons = 0;
  for (int w = 1; w <= 3; ++w)
    for (int s = 1; s <= 5; ++s)
      buttons += app.first("level" + std::to_string(w * 10 + s) + "Button") != nullptr;
  EXPECT_EQ(buttons, 15);
  // The pictures are numbered along the whole chain: level 1 of world 3 is (3 - 1) * 5 + 1 = 11.
  // The entity's name uses the world and level digits instead.
  EXPECT_EQ(app.first("level31Button")->image(), "level11button");
}

namespace {

// The pictures drawn at each level's place on the map, in drawing order:
// what a player sees there. `offset` is how far the map has moved.
std::vector<std::vector<std::string>> picturesAtLevels(const App& app, double offset) {
  // Slot 0 is a filler, so the chain position is the index. The places are those of the map at
  // rest; from position 11 on, y is negative, above the canvas.
  static const double kPlaces[16][2] = {{0, 0},      {361, 1116}, {203, 1051}, {142, 911},
                                        {209, 762},  {361, 703},  {360, 495},  {510, 435},
                                        {578, 288},  {517, 148},  {360, 82},   {361, -143},
                                        {205, -209}, {143, -348}, {211, -497}, {362, -556}};
  std::vector<std::vector<std::string>> at(16);
  for (const rt::DrawCommand& c : app.drawn().commands()) {
    // The name test keeps plates, buttons and their marks, which all begin with "level", and drops
    // the map's other art.
    if (c.type != rt::DrawCommand::Type::kImage || !c.image->name.starts_with("level")) continue;
    // The closest two places are about 152 px apart, more than twice the 60 px reach, so no
    // picture is counted for two levels.
    for (int p = 1; p <= 15; ++p)
      if (std::hypot(c.x - kPlaces[p][0], c.y - (kPlaces[p][1] + offset)) < 60)
        at[static_cast<std::size_t>(p)].push_back(c.image->name);
  }
  return at;
}

}  // namespace

TEST(Map, EachLevelShowsWhetherItIsFinishedCurrentOrLocked) {
  struct Case {
    double levelFinished;
    int current;  // chain position; 0: none
  };
  // The first run, mid-world, a world's first level, everything, and a
  // stored value that names no level (no button, every plate locked).
  const Case cases[] = {{11, 1}, {14, 4}, {21, 6}, {35, 15}, {99, 0}};
  // Progress 14 is position 4 and 21 is position 6. For 99 the position is 0, so no p is below or
  // equal to it and every plate is expected locked.
  for (const Case& c : cases) {
    TempDir dir;
    App app("map_menu", dir.path());
    app.g().levelFinished = c.levelFinished;
    app.world().gotoScene("map_menu");
    app.frames(2);
    // Dragged, so the world-3 plates come into view and everything rides along.
    app.frame(pointer(rt::PointerAction::kPress, 300, 300));
    // The drag of 500 is the offset handed to picturesAtLevels; change one and the other must
    // follow.
    app.frame(pointer(rt::PointerAction::kMove, 300, 800));
    const auto at = picturesAtLevels(app, 500);
    for (int p = 1; p <= 15; ++p) {
      const std::string n = "level" + std::to_string(p) + "button";
      // Order matters, since the list is in drawing order: the done mark lies over its button,
      // while the current mark lies under it.
      const std::vector<std::string> want =
          p < c.current    ? std::vector<std::string>{n, "levelButtonDone"}
          : p == c.current ? std::vector<std::string>{"levelButtonCurrent", n}
                           : std::vector<std::string>{n + "Locked"};
      EXPECT_EQ(at[static_cast<std::size_t>(p)], want)
          << "level position " << p << " with progress " << c.levelFinished;
    }
  }
}

TEST(Sound, FlagsRaisedTogetherPlayInTableOrder) {
  TempDir dir;
  App app("level11", dir.path());
  app.frames(3);
  auto* counter = static_cast<game::ScoreCounter*>(app.first("scoreCounter"));
  counter->playSound = game::SoundFlag::kRaised;  // its routine not yet run
  // Sounds started while the level opened are dropped, so the list holds only what the tap sets
  // off.
  app.started().clear();
  app.tapCircle(2);  // the tap raises the circle's flag and runs the routine
  EXPECT_EQ(app.started(), (std::vector<std::string>{"snd_successfulCircle", "snd_touchClick"}));
  // Playing a sound lowers its flag; left up, it would sound again the next time the routine ran.
  EXPECT_EQ(counter->playSound, game::SoundFlag::kLowered);
}

// A row's flag is a member of its class, so a misspelt flag does not build;
// a row given another class's kind would find no flag and stay silent.
TEST(Sound, EveryRowsKindIsAnEntityOfTheRowsClass) {
  TempDir dir;
  App menu("main_menu", dir.path());
  menu.frame();
  EXPECT_TRUE(menu.game().sound.rowsOfAnotherClass(menu.game()).empty());

  App map("map_menu", dir.path());
  // With everything unlocked the map holds all its level buttons, so their rows have entities to
  // be checked against.
  map.g().levelFinished = 35;
  map.world().gotoScene("map_menu");
  map.frame();
  EXPECT_TRUE(map.game().sound.rowsOfAnotherClass(map.game()).empty());

  App level("level35", dir.path());
  level.frames(3);
  game::Game& game = level.game();
  // A level does not show these entities just after it starts, so they are created by hand to let
  // their rows be checked too.
  level.world().create<game::Ice>(360, 300, -990, game);
  level.world().create<game::Hand>(360, 300, -999, game);
  level.world().create<game::InGameMenu>(360, 640, -999, game);
  level.world().create<game::GameOverMenu>(360, 640, -9998, game);
  level.world().create<game::LevelCompletedMenu>(360, 640, -9998, game);
  // Compared with an empty list instead of asking empty(), so that a failure prints the offending
  // rows.
  EXPECT_EQ(game.sound.rowsOfAnotherClass(game), std::vector<std::string>{});
}

TEST(Sound, WithSoundOffFlagsStayRaised) {
  TempDir dir;
  App app("level11", dir.path(), 1);
  app.frames(3);
  // Switched off in the game's state directly, without going through the button of the main menu.
  app.g().audio = game::SoundSwitch::kOff;
  app.started().clear();
  app.tapCircle(4);
  EXPECT_TRUE(app.started().empty());
  EXPECT_EQ(static_cast<game::Circle*>(app.first("circle4"))->circleTapped,
            game::SoundFlag::kRaised);
}

TEST(Sound, SwitchedOffNothingPlaysAndOnAgainTheMenuMusicResumesOrRestarts) {
  TempDir dir;
  App app("main_menu", dir.path());
  app.frame();
  // The pointer is used again after two scene changes, so the test relies on the button outliving
  // the scene it was found in.
  rt::Entity* button = app.first("audioButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->x, 500);
  EXPECT_EQ(button->y, 1010);
  app.tap(500, 1010);
  EXPECT_EQ(app.g().audio, game::SoundSwitch::kOff);
  EXPECT_EQ(button->image(), "audioButtonPressed");
  app.tap(500, 1010);  // on again in the same menu: the paused music resumes
  EXPECT_EQ(app.g().audio, game::SoundSwitch::kOn);
  EXPECT_EQ(app.soundCount("snd_startMenuBackgroundMusicLoop"), 0) << "resumed, not restarted";
  EXPECT_TRUE(app.world().audio().present("snd_startMenuBackgroundMusicLoop"));

  app.tap(500, 1010);  // off, then play a level
  app.world().gotoScene("level11");
  app.frames(3);
  // The switch set in the menu carries over to the level, whose own music never starts.
  EXPECT_FALSE(app.world().audio().present("snd_gamePlayBackgroundMusic"));
  app.tapCircle(2);
  EXPECT_EQ(app.soundCount("snd_touchClick"), 0);
  EXPECT_EQ(button->x, 900) << "out of sight in a level";
  app.world().gotoScene("main_menu");
  app.frame();
  EXPECT_TRUE(app.world().audio().playing().empty()) << "no music until switched on";
  // The menu was entered with sound off, so there is no paused music to resume and the tap has to
  // start it.
  app.tap(500, 1010);
  EXPECT_EQ(app.soundCount("snd_startMenuBackgroundMusicLoop"), 1) << "started afresh";
}

TEST(Sound, ALevelButtonSoundsOnce) {
  TempDir dir;
  App app("map_menu", dir.path());
  app.frames(2);
  // The place of the first level's button on the resting map.
  app.tap(361, 1116);
  // An extra call between the tap and the frames that follow: a flag still raised after its first
  // playing would sound twice and make the count 2.
  game::audioController(app.game());
  app.frames(3);
  EXPECT_EQ(app.soundCount("snd_levelButtonPressed"), 1);
}

TEST(Sound, TheButtonIsSeenOnlyInTheMainMenu) {
  TempDir dir;
  for (const char* scene : {"splash_screen", "map_menu", "level11"}) {
    App app(scene, dir.path());
    app.frame();
    // The canvas is 720 wide, so an x of 720 or more puts the button beyond its right edge. It is
    // moved aside, not removed, and first() still finds it.
    EXPECT_GE(app.first("audioButton")->x, 720) << scene;
  }
}
