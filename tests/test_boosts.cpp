// The rewarded boosts, played through the game's own entities with ad
// events delivered between frames: extra try, thaw and skip, their limits,
// the reward they share, and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "scoring/score_coin_controller.h"

using rt::AdEventType;
using testing_support::AdApp;
using testing_support::TempDir;

namespace {

using App = AdApp<>;

// A circle frozen as the ice leaves it: an ice entity in play on it, the
// coin's icedCircle and iceNow frozen. The ice's own rules are not needed here.
rt::Entity& freeze(App& app, int n) {
  game::Game& game = app.game();
  rt::Entity& ice = app.world().create<game::Prop>(app.g().circleX[n], app.g().circleY[n], -990,
                                                   game, game.kinds.ice, "ice");
  game::scoreCoin(game)->icedCircle = n;
  app.g().iceNow = game::IceNow::kFrozen;
  return ice;
}

// The ice gone by itself, as its breaking leaves it.
void thawByItself(App& app, rt::Entity& ice) {
  app.world().deactivate(ice);
  game::scoreCoin(app.game())->icedCircle = game::kNoCircle;
  app.g().iceNow = game::IceNow::kThawed;
}

int field(const rt::Entity& e, const char* name) { return App::fields(e).at(name).get<int>(); }

bool rewardFlagsUp(App& app) {
  const game::AdController& a = app.controller();
  return a.watched == 1 && a.watchedClean == 1 && a.rewarded_viewed == 1;
}
bool rewardFlagsDown(App& app) {
  const game::AdController& a = app.controller();
  return a.watched == 0 && a.watchedClean == 0 && a.rewarded_viewed == 0;
}

int active(App& app, rt::KindId kind) { return app.world().count(kind); }

// The remaining-tries numbers drawn in the last frame: text and top colour.
std::vector<std::pair<std::string, rt::Color>> triesDrawn(App& app) {
  std::vector<std::pair<std::string, rt::Color>> out;
  for (const rt::DrawCommand& c : app.drawn().commands())
    if (c.type == rt::DrawCommand::Type::kText && app.drawn().text(c).font == "main_font_55")
      out.emplace_back(app.drawn().text(c).text, app.drawn().text(c).style.top);
  return out;
}

std::vector<rt::Entity*> pieceOnMain(App& app) {
  std::vector<rt::Entity*> out;
  for (rt::Entity* e : app.parts())
    if (e->x == app.g().CircleMainx && e->y == app.g().CircleMainy) out.push_back(e);
  return out;
}

// A level a few frames in, with a rewarded video loaded.
struct InLevel {
  TempDir dir;
  App app{"level11", dir.path()};
  explicit InLevel(bool loaded = true) {
    app.run(3);
    if (loaded) app.ad(AdEventType::kRewardedLoaded);
  }
};

}  // namespace

// The flow of one boost, frame by frame, for each of the three boosts.
TEST(Boosts, EachBoostFromTapToGrant) {
  struct Case {
    const char* name;
    bool frozen;
    const char* button;
    const char* pending;  // the button's field that holds the request
    const char* pressed;
    const char* atRest;
    int pressedFrames;  // after the tap's frame
    std::function<void(App&, int triesBefore)> granted;
  };
  const Case cases[] = {
      {"extra try", false, "extraLifeButton", "tapped", "cleanButtonPressed", "cleanButton", 1,
       [](App& app, int triesBefore) {
         EXPECT_EQ(app.g().tries, triesBefore - 1);
         EXPECT_EQ(app.extraLife().count, 1);
         EXPECT_EQ(app.extraLife().extraLifeButtonTapped, 0);
         EXPECT_EQ(active(app, app.game().kinds.tapCountController), 0);
         EXPECT_EQ(active(app, app.game().kinds.tapCountController1), 1);
         app.run(59);
         EXPECT_EQ(active(app, app.game().kinds.tapCountController1), 1);
         app.run(1);
         EXPECT_EQ(active(app, app.game().kinds.tapCountController1), 0);
         EXPECT_EQ(active(app, app.game().kinds.tapCountController), 1)
             << "normal colours again 60 frames later";
       }},
      {"thaw", true, "extraLifeButton", "iceTapped", "cleanButtonIcePressed", "cleanButtonIce", 1,
       [](App& app, int triesBefore) {
         EXPECT_EQ(app.g().iceNow, game::IceNow::kThawRequested) << "the ice is asked to break";
         EXPECT_EQ(app.extraLife().image(), "cleanButton");
         EXPECT_EQ(app.extraLife().count, 0) << "a thaw is no extra try";
         EXPECT_EQ(app.g().tries, triesBefore);
       }},
      {"skip", false, "skipButton", "skipButtonTapped", "skipButtonPressed", "skipButton", 5,
       [](App& app, int triesBefore) {
         EXPECT_EQ(app.skip().count, 1);
         EXPECT_EQ(app.skip().skipButtonTapped, game::SkipButton::kIdle);
         EXPECT_EQ(app.g().randomNow, game::RandomNow::kMainPiece);
         EXPECT_EQ(app.randomer().timerLeft(game::Randomer::kSkipDraw), 1);
         EXPECT_TRUE(app.first("circlemain")) << "the main circle stays in play";
         EXPECT_EQ(app.g().tries, triesBefore);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InLevel level;
    App& app = level.app;
    if (c.frozen) freeze(app, 2);
    app.tapCircle(4);  // one try used, so the extra try shows in `tries`
    app.run(20);
    rt::Entity& button = *app.first(c.button);
    const int triesBefore = app.g().tries;
    const game::Piece oldCode = app.g().spawned;
    const std::vector<rt::Entity*> oldPiece = pieceOnMain(app);
    ASSERT_FALSE(oldPiece.empty());

    // The tap: video shown, tap sound, pending request, pressed image.
    app.tapOn(c.button);
    EXPECT_EQ(app.ads().count("showRewarded"), 1);
    EXPECT_EQ(app.controller().rewarded_loaded, 0);
    EXPECT_EQ(app.soundCount("snd_inGameMenuButtons"), 1);
    EXPECT_EQ(field(button, c.pending), 1);
    EXPECT_EQ(button.image(), c.pressed);
    app.run(c.pressedFrames - 1);
    EXPECT_EQ(button.image(), c.pressed);
    app.run(1);
    EXPECT_EQ(button.image(), c.atRest);
    app.run(30);
    EXPECT_EQ(field(button, c.pending), 1) << "waits for a reward";

    // The reward, then the first per-frame step after it grants.
    app.ad(AdEventType::kReward);
    EXPECT_TRUE(rewardFlagsUp(app));
    app.run(1);
    EXPECT_TRUE(rewardFlagsDown(app));
    EXPECT_EQ(field(button, c.pending), 0);
    const bool skipped = std::string(c.name) == "skip";
    for (rt::Entity* part : oldPiece) EXPECT_EQ(part->active(), !skipped);
    EXPECT_EQ(app.soundCount("snd_extraLife"), skipped || !c.frozen ? 1 : 0);
    c.granted(app, triesBefore);
    if (skipped) {
      app.run(2);
      EXPECT_NE(app.g().spawned, oldCode) << "the skipped part never comes back in world 1";
      EXPECT_FALSE(pieceOnMain(app).empty()) << "a new piece waits on the main circle";
    }
  }
}

TEST(Boosts, TwoTapsBeforeARewardMakeOneRequest) {
  InLevel level(false);
  App& app = level.app;
  app.tapOn("extraLifeButton");
  app.run(2);
  app.tapOn("extraLifeButton");
  EXPECT_EQ(app.ads().count("showRewarded"), 0) << "nothing loaded, nothing shown";
  app.run(2);
  app.ad(AdEventType::kRewardedLoaded);
  app.tapOn("extraLifeButton");
  EXPECT_EQ(app.ads().count("showRewarded"), 1) << "a further tap shows a loaded video";
  EXPECT_EQ(app.extraLife().image(), "cleanButton") << "a pending request is not pressed again";
  app.ad(AdEventType::kReward);
  app.run(3);
  EXPECT_EQ(app.extraLife().count, 1);
  EXPECT_EQ(app.g().tries, -1);
}

// Both buttons wait for a reward: the one whose step runs first takes it and
// the other keeps its request for the next one.
TEST(Boosts, OneRewardPaysForOneOfTwoPendingRequests) {
  InLevel level;
  App& app = level.app;
  app.tapOn("extraLifeButton");
  app.run(1);
  app.tapOn("skipButton");
  app.ad(AdEventType::kReward);
  app.run(1);
  EXPECT_EQ(app.extraLife().count, 1);
  EXPECT_EQ(app.skip().skipButtonTapped, game::SkipButton::kRequested) << "still pending";
  EXPECT_EQ(app.skip().count, 0);
  EXPECT_TRUE(rewardFlagsDown(app));
  app.run(20);
  app.ad(AdEventType::kReward);
  app.run(1);
  EXPECT_EQ(app.skip().count, 1);
  EXPECT_EQ(app.extraLife().count, 1);
}

// One video pays for one boost, also when the skip that took it waits for
// the flying piece to land: the extra try asked for meanwhile waits for the
// next reward. Each case sends a piece first and ends with both boosts asked for.
TEST(Boosts, OneRewardPaysForOneBoostAroundAFlight) {
  enum Step { kSend, kSkip, kExtra, kReward };
  struct Case {
    const char* name;
    std::vector<Step> steps;  // a frame apart
    const char* paidFirst;
  };
  const Case cases[] = {
      {"skip, reward, extra try while the piece flies", {kSend, kSkip, kReward, kExtra}, "skip"},
      {"extra try and skip, then the reward", {kSend, kExtra, kSkip, kReward}, "extra"},
      {"skip and reward before the piece is sent", {kSkip, kReward, kSend, kExtra}, "skip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InLevel level(false);
    App& app = level.app;
    for (Step step : c.steps) {
      if (step == kSend) app.tapCircle(4);
      if (step == kSkip) app.tapOn("skipButton");
      if (step == kExtra) app.tapOn("extraLifeButton");
      if (step == kReward) {
        app.ad(AdEventType::kReward);
        app.run(1);
      }
      app.run(1);
    }
    app.run(30);  // the piece has landed and the next one waits
    const bool skipFirst = std::string(c.paidFirst) == "skip";
    EXPECT_EQ(app.skip().count, skipFirst ? 1 : 0);
    EXPECT_EQ(app.extraLife().count, skipFirst ? 0 : 1);
    EXPECT_TRUE(rewardFlagsDown(app));
    app.ad(AdEventType::kReward);
    app.run(1);
    EXPECT_EQ(app.skip().count, 1) << "the next reward pays for the other";
    EXPECT_EQ(app.extraLife().count, 1);
  }
}

// A reward with a thaw and an extra try both pending pays for the thaw; the
// extra try waits for the next reward without holding back circle taps.
TEST(Boosts, AThawAndAnExtraTryPendingTogetherLeaveNoTapRefused) {
  InLevel level(false);
  App& app = level.app;
  app.tapOn("extraLifeButton");  // no video loaded: the request waits
  app.run(2);
  freeze(app, 2);
  app.run(2);
  app.tapOn("extraLifeButton");
  EXPECT_EQ(app.extraLife().iceTapped, 1);
  EXPECT_EQ(app.extraLife().tapped, 1);
  app.ad(AdEventType::kReward);
  app.run(1);
  EXPECT_EQ(app.g().iceNow, game::IceNow::kThawRequested);
  EXPECT_EQ(app.extraLife().extraLifeButtonTapped, 0);
  EXPECT_EQ(app.extraLife().tapped, 1) << "the extra try still waits";
  EXPECT_EQ(app.extraLife().count, 0);
  const int tries = app.g().tries;
  app.tapCircle(4);
  EXPECT_EQ(app.g().tries, tries + 1) << "circle taps are accepted";
  app.run(20);
  app.ad(AdEventType::kReward);
  app.run(1);
  EXPECT_EQ(app.extraLife().count, 1);
  EXPECT_EQ(app.g().tries, tries);
}

TEST(Boosts, ThreeExtraTriesAndNineSkipsAtMost) {
  struct Case {
    const char* button;
    int most;
    double x;
  };
  for (const Case& c : {Case{"extraLifeButton", 3, 120}, Case{"skipButton", 9, 600}}) {
    SCOPED_TRACE(c.button);
    InLevel level(false);
    App& app = level.app;
    rt::Entity& button = *app.first(c.button);
    for (int i = 0; i < c.most; ++i) {
      EXPECT_EQ(button.x, c.x);
      app.tapOn(c.button);
      app.ad(AdEventType::kReward);
      app.run(10);
    }
    EXPECT_EQ(field(button, "count"), c.most);
    EXPECT_EQ(button.x, 800) << "out of sight";
    app.tap(c.x, 1100);
    app.ad(AdEventType::kReward);
    app.run(10);
    EXPECT_EQ(field(button, "count"), c.most) << "the next one cannot be asked for";
  }
}

TEST(Boosts, AfterThreeExtraTriesTheButtonStillThaws) {
  InLevel level(false);
  App& app = level.app;
  for (int i = 0; i < 3; ++i) {
    app.tapOn("extraLifeButton");
    app.ad(AdEventType::kReward);
    app.run(10);
  }
  ASSERT_EQ(app.extraLife().x, 800);
  freeze(app, 5);
  app.run(1);
  EXPECT_EQ(app.extraLife().x, 120) << "back in sight while a circle is frozen";
  app.run(1);  // the image follows one frame later
  EXPECT_EQ(app.extraLife().image(), "cleanButtonIce");
  app.tapOn("extraLifeButton");
  EXPECT_EQ(app.extraLife().iceTapped, 1);
  app.ad(AdEventType::kReward);
  app.run(1);
  EXPECT_EQ(app.g().iceNow, game::IceNow::kThawRequested);
  EXPECT_EQ(app.extraLife().count, 3);
  EXPECT_EQ(app.g().tries, -3);
}

// While the pause menu is open a reward is granted at once for an extra try
// or a thaw; a skip waits until play goes on.
TEST(Boosts, ARewardDuringThePause) {
  struct Case {
    const char* name;
    bool frozen;
    const char* button;
    bool grantedInPause;
  };
  const Case cases[] = {{"extra try", false, "extraLifeButton", true},
                        {"thaw", true, "extraLifeButton", true},
                        {"skip", false, "skipButton", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InLevel level(false);
    App& app = level.app;
    if (c.frozen) freeze(app, 3);
    app.run(1);
    app.tapOn(c.button);
    app.tapOn("menuButtonInGame");
    app.run(6);
    ASSERT_EQ(app.g().gamePaused, game::Paused::kMenuOpen);
    const auto granted = [&] {
      if (c.frozen) return app.g().iceNow == game::IceNow::kThawRequested;
      return field(*app.first(c.button), "count") == 1;
    };
    app.ad(AdEventType::kReward);
    app.run(1);
    EXPECT_EQ(granted(), c.grantedInPause);
    app.run(30);
    EXPECT_EQ(granted(), c.grantedInPause);
    app.tapOn("menuButtonInGame");  // closes the pause menu
    ASSERT_EQ(app.g().gamePaused, game::Paused::kPlaying);
    app.run(1);
    EXPECT_TRUE(granted()) << "granted once play goes on";
    EXPECT_TRUE(rewardFlagsDown(app));
  }
}

TEST(Boosts, AnExtraTryWithNoTryUsedShowsOneTryMoreInHighlightColours) {
  InLevel level;
  App& app = level.app;
  ASSERT_EQ(app.g().tries, 0);
  app.tapOn("extraLifeButton");
  app.ad(AdEventType::kReward);
  app.run(1);
  EXPECT_EQ(app.g().tries, -1);
  const rt::Color blue{0, 0, 255};
  EXPECT_EQ(triesDrawn(app), (std::vector<std::pair<std::string, rt::Color>>{{"21", blue}}));
  app.run(60);
  EXPECT_EQ(triesDrawn(app),
            (std::vector<std::pair<std::string, rt::Color>>{{"21", app.g().newColor}}));
}

// The skip takes only the waiting piece; the tries numbers an extra try
// replaced are gone, so none comes back to draw the number twice.
TEST(Boosts, ASkipAfterAnExtraTryKeepsOneTriesNumber) {
  InLevel level(false);
  App& app = level.app;
  app.tapOn("extraLifeButton");
  app.ad(AdEventType::kReward);
  app.run(70);
  ASSERT_EQ(active(app, app.game().kinds.tapCountController), 1);
  app.tapOn("skipButton");
  app.ad(AdEventType::kReward);
  app.run(1);
  const auto& kinds = app.game().kinds;
  EXPECT_EQ(active(app, kinds.tapCountController), 1);
  EXPECT_EQ(active(app, kinds.circlemain), 1);
  EXPECT_EQ(triesDrawn(app).size(), 1u);
  const auto entities = app.world().entities();
  EXPECT_EQ(std::count_if(entities.begin(), entities.end(),
                          [&](const rt::Entity* e) {
                            return e->kind() == kinds.tapCountController ||
                                   e->kind() == kinds.tapCountController1;
                          }),
            1)
      << "a replaced tries number is destroyed, not kept out of play";
}

TEST(Boosts, AThawRequestLeftOverAfterTheIceBrokeTakesTheNextReward) {
  InLevel level(false);
  App& app = level.app;
  rt::Entity& ice = freeze(app, 6);
  app.run(1);
  app.tapOn("extraLifeButton");
  thawByItself(app, ice);
  app.run(5);
  EXPECT_EQ(app.extraLife().image(), "cleanButton");
  EXPECT_EQ(app.extraLife().iceTapped, 1) << "the request outlives the ice";
  app.ad(AdEventType::kReward);
  app.run(1);
  EXPECT_EQ(app.g().iceNow, game::IceNow::kThawRequested) << "a thaw asked for with no ice left";
  EXPECT_TRUE(rewardFlagsDown(app));
  EXPECT_EQ(app.extraLife().count, 0);
  EXPECT_EQ(app.g().tries, 0);
}

TEST(Boosts, BothButtonsPulseOnce180FramesIntoTheLevel) {
  TempDir dir;
  App app("level11", dir.path());
  for (const char* button : {"extraLifeButton", "skipButton"}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(app.first(button)->timerLeft(game::BoostButton::kPulse), 180);
  }
  app.run(180);
  for (const char* button : {"extraLifeButton", "skipButton"})
    EXPECT_NEAR(app.first(button)->scaleX, 1.1, 1e-9) << button;
  app.run(5);
  for (const char* button : {"extraLifeButton", "skipButton"})
    EXPECT_EQ(app.first(button)->scaleX, 1) << button;
}
