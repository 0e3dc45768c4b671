// The pause state and the menus of a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads_fixture.h"

using testing_support::App;
using testing_support::TempDir;

namespace {

int count(App& app, const char* kind) { return app.world().count(app.world().kind(kind)); }

}  // namespace

TEST(PauseMenu, OpensFiveFramesAfterTheMenuButtonAndClosesAgain) {
  TempDir dir;
  App app("level21", dir.path());
  app.frames(3);
  app.tapOn("menuButtonInGame");
  EXPECT_EQ(app.g().gamePaused, game::Paused::kBusy);
  EXPECT_EQ(app.first("menuButtonInGame")->image(), "menuButtonInGamePressed");
  app.frames(2);
  app.tapOn("menuButtonInGame");  // a second tap only sounds
  EXPECT_EQ(app.soundCount("snd_inGameMenuButtons"), 2);
  app.frames(2);
  EXPECT_EQ(count(app, "inGameMenu"), 1);
  EXPECT_EQ(app.g().gamePaused, game::Paused::kMenuOpen);
  EXPECT_EQ(count(app, "inGameResumeButton"), 1);
  EXPECT_EQ(app.first("inGameResumeButton")->y, 528);
  EXPECT_EQ(app.first("inGameRestartButton")->y, 640);
  EXPECT_EQ(app.first("inGameHomeButton")->y, 749);
  EXPECT_DOUBLE_EQ(app.first("inGameMenu")->alpha, 0.9);
  app.tapCircle(3);
  EXPECT_EQ(app.g().tries, 0) << "circle taps are refused while paused";

  app.tapOn("menuButtonInGame");  // 2 -> 0 closes it at once
  EXPECT_EQ(app.g().gamePaused, game::Paused::kPlaying);
  EXPECT_EQ(count(app, "inGameMenu"), 0);
  app.frame();
  EXPECT_EQ(count(app, "inGameResumeButton"), 0);
  EXPECT_EQ(app.first("menuButtonInGame")->image(), "menuButtonInGame");
}

// Held at alpha 0.9, the pause menu still draws its picture whole, over a
// dimmed board, and only its buttons stand in front of it.
TEST(PauseMenu, NothingOfTheBoardShowsThroughIt) {
  TempDir dir;
  App app("level21", dir.path());
  app.frames(120);  // the opening clouds have gone
  app.tapCircle(3);
  app.tapOn("menuButtonInGame");
  app.frames(6);
  ASSERT_EQ(app.g().gamePaused, game::Paused::kMenuOpen);
  const auto& drawn = app.drawn().commands();
  const auto menu = std::find_if(drawn.begin(), drawn.end(), [](const rt::DrawCommand& c) {
    return c.type == rt::DrawCommand::Type::kImage && c.image->name == "inGameMenu";
  });
  ASSERT_NE(menu, drawn.end());
  EXPECT_EQ(menu->alpha, 1);
  std::vector<std::string> inFront;
  for (auto c = std::next(menu); c != drawn.end(); ++c)
    inFront.push_back(c->type == rt::DrawCommand::Type::kText ? "text" : c->image->name);
  std::sort(inFront.begin(), inFront.end());
  EXPECT_EQ(inFront, (std::vector<std::string>{"InGameHomeButton", "InGameRestartButton",
                                               "inGameResumeButton"}));
}

TEST(PauseMenu, ResumeClosesItAndRestoresTheMenuButton) {
  TempDir dir;
  App app("level11", dir.path());
  app.frames(3);
  app.tapOn("menuButtonInGame");
  app.frames(6);
  app.tapOn("inGameResumeButton");
  EXPECT_EQ(app.g().gamePaused, game::Paused::kPlaying);
  EXPECT_EQ(app.first("menuButtonInGame")->image(), "menuButtonInGame");
  app.frame();
  EXPECT_EQ(count(app, "inGameMenu"), 0);
  EXPECT_EQ(count(app, "inGameRestartButton"), 0);
  EXPECT_EQ(count(app, "inGameHomeButton"), 0);
}

TEST(PauseMenu, MenuButtonWhileBusyOnlySoundsAndStaysPressed) {
  TempDir dir;
  App app("level11", dir.path());
  app.frames(3);
  app.g().gamePaused = game::Paused::kBusy;  // an end menu or the hand
  app.tapOn("menuButtonInGame");
  app.frames(10);
  EXPECT_EQ(count(app, "inGameMenu"), 0);
  EXPECT_EQ(app.first("menuButtonInGame")->image(), "menuButtonInGamePressed");
  EXPECT_EQ(app.soundCount("snd_inGameMenuButtons"), 1);
}

TEST(PauseMenu, RestartCancelledByClosingTheMenu) {
  TempDir dir;
  App app("level12", dir.path());
  app.frames(3);
  app.tapCircle(1);
  app.tapOn("menuButtonInGame");
  app.frames(6);
  app.tapOn("inGameRestartButton");
  app.frames(3);
  app.tapOn("menuButtonInGame");
  app.frames(40);
  EXPECT_EQ(app.world().scene(), "level12");
  EXPECT_EQ(app.g().tries, 1) << "the level was not restarted";
}

TEST(EndMenus, GameOverOffersRestartAndHome) {
  TempDir dir;
  App app("level11", dir.path());
  app.frames(3);
  app.g().tries = 19;
  app.tapCircle(2);
  app.frames(21);
  ASSERT_EQ(count(app, "gameOverMenu"), 1);
  EXPECT_EQ(count(app, "inGameRestartButton"), 1);
  EXPECT_EQ(count(app, "inGameHomeButton"), 1);
  app.tapOn("menuButtonInGame");
  EXPECT_EQ(app.g().gamePaused, game::Paused::kBusy);
  app.frames(10);
  EXPECT_EQ(count(app, "inGameMenu"), 0);
  app.tapOn("inGameRestartButton");
  app.frames(30);
  EXPECT_EQ(app.world().scene(), "level11");
  EXPECT_EQ(app.g().tries, 0);
  EXPECT_EQ(app.g().gamePaused, game::Paused::kPlaying);
}

TEST(Background, InAPlayedLevelItOpensThePauseMenu) {
  TempDir dir;
  App app("level14", dir.path());
  app.frames(3);
  rt::FrameInput away;
  away.background = true;
  app.frame(away);
  app.frames(5);
  EXPECT_EQ(app.g().gamePaused, game::Paused::kMenuOpen);
  EXPECT_EQ(count(app, "inGameMenu"), 1);
}

// The next-level button holds the resume button's pictures, as the rules
// name them, but shows its own, labelled for where it goes; the pause
// menu's resume button shows the resume pictures.
TEST(EndMenus, TheNextLevelButtonShowsItsOwnPictureAtRestAndHeld) {
  const auto drawnAt = [](App& app, double x, double y) {
    std::vector<std::string> names;
    for (const rt::DrawCommand& c : app.drawn().commands())
      if (c.type == rt::DrawCommand::Type::kImage && c.x == x && c.y == y)
        names.push_back(c.image->name);
    return names;
  };
  using Names = std::vector<std::string>;
  TempDir dir;
  App won("level12", dir.path());
  won.frames(3);
  won.g().scoreCount = 40;
  won.frames(62);
  ASSERT_TRUE(won.first("inGameNextLevelButton"));
  EXPECT_EQ(won.first("inGameNextLevelButton")->image(), "inGameResumeButton");
  EXPECT_EQ(drawnAt(won, 274, 640), Names{"inGameNextLevelButton"});
  won.tapOn("inGameNextLevelButton");
  EXPECT_EQ(won.first("inGameNextLevelButton")->image(), "inGameResumeButtonPressed");
  EXPECT_EQ(drawnAt(won, 274, 640), Names{"inGameNextLevelButtonPressed"});

  App paused("level12", dir.path());
  paused.frames(3);
  paused.tapOn("menuButtonInGame");
  paused.frames(6);
  ASSERT_TRUE(paused.first("inGameResumeButton"));
  EXPECT_EQ(drawnAt(paused, 274, 528), Names{"inGameResumeButton"});
}

// The game over comes within the five frames between the back key and the
// pause menu it asks for: the pause menu stays shut, or closing it would
// hand the game back, playing, under the end menu.
TEST(EndMenus, APauseAskedForJustBeforeTheEndDoesNotOpenOverIt) {
  TempDir dir;
  App app("level11", dir.path());
  app.frames(3);
  app.g().tries = 19;
  app.tapCircle(2);
  app.frames(17);
  app.back();  // the game-over menu comes 20 frames after the last try
  app.frames(8);
  ASSERT_EQ(count(app, "gameOverMenu"), 1);
  EXPECT_EQ(count(app, "inGameMenu"), 0);
  EXPECT_EQ(app.g().gamePaused, game::Paused::kBusy);
  EXPECT_EQ(count(app, "inGameRestartButton"), 1);
}

// The end of the level comes while the pause menu is open: the end menu
// takes the pause menu's place, with only its own buttons, which work.
TEST(EndMenus, AnEndMenuTakesOverFromAnOpenPauseMenu) {
  struct Case {
    const char* name;
    const char* scene;
    std::function<void(App&)> bringTheEnd;  // the end menu comes within 21 frames
    const char* endMenu;
    const char* middleButton;
  };
  const Case cases[] = {
      {"game over", "level11",
       [](App& app) {
         app.g().tries = 19;
         app.tapCircle(2);
       },
       "gameOverMenu", "inGameRestartButton"},
      {"level completed", "level12",
       [](App& app) {
         app.g().scoreCount = 40;
         app.frames(40);  // the goal is reached; its menu comes 60 frames on
       },
       "levelCompletedMenu", "inGameNextLevelButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    App app(c.scene, dir.path());
    app.frames(3);
    c.bringTheEnd(app);
    app.frames(5);
    app.tapOn("menuButtonInGame");
    app.frames(6);
    ASSERT_EQ(app.g().gamePaused, game::Paused::kMenuOpen);
    app.tapOn("inGameRestartButton");  // pressed on the pause menu, taken away with it
    app.frames(10);
    ASSERT_EQ(count(app, c.endMenu), 1);
    EXPECT_EQ(app.g().gamePaused, game::Paused::kBusy);
    EXPECT_EQ(app.first("menuButtonInGame")->image(), "menuButtonInGame");
    for (const char* kind : {"inGameMenu", "inGameResumeButton"})
      EXPECT_EQ(count(app, kind), 0) << kind;
    EXPECT_EQ(count(app, c.middleButton), 1);
    EXPECT_EQ(count(app, "inGameHomeButton"), 1);
    app.frames(30);
    EXPECT_EQ(app.world().scene(), c.scene) << "the pause menu's restart went with it";
    app.tapOn("inGameHomeButton");
    EXPECT_EQ(app.untilSceneChanges(), 30);
    EXPECT_EQ(app.world().scene(), "main_menu");
  }
}

// A level shows its goal under the score; its end menu tells the score, as
// the coin shows it, against the goal, written on the panel.
TEST(EndMenus, TheyTellTheScoreAgainstTheGoal) {
  struct Case {
    const char* name;
    const char* scene;
    double score;
    std::function<void(App&)> end;
    const char* goal;
    const char* result;
  };
  const Case cases[] = {
      {"level completed", "level12", 40, [](App& app) { app.frames(62); }, "GOAL 36",
       "SCORE 40 \u00b7 GOAL 36"},
      {"game over", "level23", 17.5,
       [](App& app) {
         app.g().tries = 18;
         app.tapCircle(2);
         app.frames(20);
       },
       "GOAL 72", "SCORE 18 OF 72"},
  };
  // The texts of the last frame, with where they stand, in drawing order.
  const auto texts = [](App& app) {
    std::vector<std::string> out;
    for (const rt::DrawCommand& c : app.drawn().commands())
      if (c.type == rt::DrawCommand::Type::kText)
        out.push_back(app.drawn().text(c).text + " at " + std::to_string(int(c.x)) + "," +
                      std::to_string(int(c.y)));
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    App app(c.scene, dir.path());
    app.frames(3);
    const std::vector<std::string> playing = texts(app);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), std::string(c.goal) + " at 500,84"), 1);
    app.g().scoreCount = c.score;
    c.end(app);
    ASSERT_TRUE(app.game().endMenuUp());
    const std::vector<std::string> shown = texts(app);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::string(c.result) + " at 360,518") << "in front of the panel";
  }
}

// Once the goal is reached the level is won: the last try spent while its
// menu is on the way brings no game-over menu, before it or over it.
TEST(EndMenus, NoGameOverOnceTheGoalIsReached) {
  for (const int lastTryAfter : {5, 50}) {  // frames after the goal; its menu comes at 60
    SCOPED_TRACE(lastTryAfter);
    TempDir dir;
    App app("level11", dir.path());
    app.frames(3);
    app.g().scoreCount = 24;
    app.frames(lastTryAfter);
    app.g().tries = 19;
    app.tapCircle(2);
    app.frames(80);
    EXPECT_EQ(count(app, "gameOverMenu"), 0);
    EXPECT_EQ(count(app, "levelCompletedMenu"), 1);
    EXPECT_EQ(count(app, "inGameHomeButton"), 1);
  }
}

// An extra try granted while the pause menu is open: the tries number, in
// its highlight in front of everything else, does not stand on the panel.
TEST(PauseMenu, TheHighlightedTriesNumberStaysUnderIt) {
  TempDir dir;
  testing_support::AdApp<> app("level11", dir.path());
  app.frames(3);
  app.tapOn("extraLifeButton");
  app.tapOn("menuButtonInGame");
  app.frames(6);
  ASSERT_EQ(app.g().gamePaused, game::Paused::kMenuOpen);
  app.ad(rt::AdEventType::kReward);
  app.frame();
  ASSERT_EQ(app.extraLife().count, 1);
  const auto triesDrawn = [&] {
    int n = 0;
    for (const rt::DrawCommand& c : app.drawn().commands())
      n += c.type == rt::DrawCommand::Type::kText && app.drawn().text(c).font == "main_font_55";
    return n;
  };
  EXPECT_EQ(triesDrawn(), 0);
  app.tapOn("menuButtonInGame");
  app.frame();
  EXPECT_EQ(triesDrawn(), 1) << "back once the menu has gone";
}
