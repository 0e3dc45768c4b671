// The one frame step, driven in-process as every driver drives it: a
// script's lines and dumps, pointer routing to an ad card, recording and
// replay, and the sound held while the app is away or a card is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ads/simulated_ad_service.h"
#include "app_fixture.h"
#include "runtime/ad_service.h"
#include "runtime/headless/headless_audio.h"
#include "session/record_header.h"
#include "session/session.h"
#include "shell/scenes.h"

namespace {

using testing_support::Level;
using testing_support::TempDir;

// A session of the whole app in a scene, its dumps collected as they come.
struct AppRun {
  AppRun(rt::AdService& ads, const TempDir& dir, const std::string& scene, std::uint64_t seed = 4)
      : session(Level::catalogue(), audio, ads, seed) {
    session.outputs.dump = [this](const std::string& line) {
      dumps.push_back(nlohmann::json::parse(line));
    };
    session.startApp(dir.path());
    EXPECT_TRUE(session.enter(scene));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) EXPECT_TRUE(session.step());
  }
  void tap(double x, double y) {
    rt::FrameInput in;
    in.pointer = {{rt::PointerAction::kPress, x, y},
                  {rt::PointerAction::kTap, x, y},
                  {rt::PointerAction::kRelease, x, y}};
    EXPECT_TRUE(session.step(in));
  }
  // Headless sound that counts how often it was paused and resumed.
  struct Audio : rt::HeadlessAudio {
    void pauseAll() override {
      ++pauses;
      HeadlessAudio::pauseAll();
    }
    void resumeAll() override {
      ++resumes;
      HeadlessAudio::resumeAll();
    }
    int pauses = 0, resumes = 0;
  } audio;
  session::Session session;
  std::vector<nlohmann::json> dumps;
};

// A simulated service quick enough for a test: ads load in 10 frames, a
// rewarded video lasts 20.
game::SimulatedAdService quickAds() { return {Level::catalogue(), {10, 20}}; }

}  // namespace

TEST(Session, AnswersEachDumpAtTheEndOfItsFrame) {
  TempDir dir;
  rt::NoAdService ads;
  AppRun run(ads, dir, "level11");
  std::istringstream script("2 dump\n5 tap 360 300\n5 dump\n9 dump\n");
  run.session.readScript(script, false);
  const std::vector<std::size_t> seenAfter = {0, 1, 1, 1, 2, 2, 2, 2, 3};
  for (std::size_t frame = 1; frame <= seenAfter.size(); ++frame) {
    run.frames(1);
    EXPECT_EQ(run.dumps.size(), seenAfter[frame - 1]) << "after frame " << frame;
  }
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(run.dumps[0]["frame"], 2);
  EXPECT_EQ(run.dumps[1]["frame"], 5);
  EXPECT_EQ(run.dumps[1]["globals"]["tries"], 1) << "the tap of frame 5 is in its dump";
  EXPECT_TRUE(run.session.scriptEnded());
}

// The script is read a line ahead, so the run stops when the bad line is
// reached, before the frame it names.
TEST(Session, ABadLineStopsTheRunWithItsNumber) {
  TempDir dir;
  rt::NoAdService ads;
  AppRun run(ads, dir, "level11");
  std::istringstream script("1 dump\n2 dump\n3 jump\n");
  run.session.readScript(script, false);
  EXPECT_TRUE(run.session.step());
  EXPECT_FALSE(run.session.step());
  EXPECT_EQ(run.session.frames(), 1);
  EXPECT_EQ(run.dumps.size(), 1u);
  EXPECT_NE(run.session.error().find("script line 3"), std::string::npos) << run.session.error();
}

// A frame a screenshot asks for is drawn even where nobody looks; other
// frames of a headless run draw into nothing.
TEST(Session, OnlyFramesThatAreSeenAreRecorded) {
  TempDir dir;
  rt::NoAdService ads;
  AppRun run(ads, dir, "level11");
  std::vector<std::string> shots;
  run.session.outputs.screenshot = [&](const rt::DrawList& frame, const std::string& path) {
    shots.push_back(path);
    return !frame.commands().empty();
  };
  std::istringstream script("3 screenshot a.png\n");
  run.session.readScript(script, false);
  run.frames(2);
  EXPECT_TRUE(run.session.drawn().commands().empty());
  run.frames(1);
  EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
  EXPECT_FALSE(run.session.drawn().commands().empty());
}

// While a card is up the pointer is the card's; a finger that went down on
// the game stays the game's until it is lifted.
TEST(Session, ACardTakesThePointerButNotAFingerAlreadyDown) {
  TempDir dir;
  game::SimulatedAdService ads = quickAds();
  AppRun run(ads, dir, "level11");
  run.frames(15);  // the rewarded video has loaded
  rt::Entity* skip = run.session.world().first(run.session.game().kinds.skipButton);
  ASSERT_NE(skip, nullptr);
  run.tap(skip->x, skip->y);
  ASSERT_TRUE(ads.takesPointer());
  const int tries = run.session.game().g.tries;
  run.tap(run.session.game().g.circleX[1], run.session.game().g.circleY[1]);
  EXPECT_EQ(run.session.game().g.tries, tries) << "the card had the tap";
  run.frames(25);
  run.tap(game::SimulatedAdService::kCloseX, game::SimulatedAdService::kCloseY);
  EXPECT_FALSE(ads.takesPointer());
  run.frames(5);

  // Down on the game, then a card comes up: the finger stays the game's,
  // and the game, held behind the card, hears of the release when it closes.
  run.frames(15);  // a new video has loaded
  rt::FrameInput press;
  press.pointer = {{rt::PointerAction::kPress, 360, 300}};
  EXPECT_TRUE(run.session.step(press));
  ads.showRewarded();
  ASSERT_TRUE(ads.takesPointer());
  int releases = 0;
  struct Counter : rt::Entity {
    using rt::Entity::Entity;
    int* releases = nullptr;
    void onDragEnd(double, double) override { ++*releases; }
  };
  run.session.world().create<Counter>(0, 0, 0, run.session.world().kind("counter")).releases =
      &releases;
  rt::FrameInput release;
  release.pointer = {{rt::PointerAction::kRelease, 360, 300}};
  EXPECT_TRUE(run.session.step(release));
  EXPECT_EQ(releases, 0) << "the game is held";
  run.session.step(rt::FrameInput{{}, true});  // back closes the card
  EXPECT_FALSE(ads.takesPointer());
  EXPECT_EQ(releases, 1);
}

// A session played with the simulated cards, recorded, replays exactly with
// the service that follows the record's `ad` lines.
TEST(Session, ARecordedSessionReplaysExactly) {
  TempDir dir;
  std::ostringstream record;
  nlohmann::json played;
  {
    game::SimulatedAdService ads = quickAds();
    AppRun run(ads, dir, "level12", 9);
    run.session.recordTo(record);
    run.frames(15);
    const auto& g = run.session.game().g;
    for (int n : {1, 2, 5}) {
      run.tap(g.circleX[n], g.circleY[n]);
      run.frames(30);
    }
    rt::Entity* skip = run.session.world().first(run.session.game().kinds.skipButton);
    run.tap(skip->x, skip->y);
    run.frames(25);
    run.tap(game::SimulatedAdService::kCloseX, game::SimulatedAdService::kCloseY);
    run.frames(20);
    std::istringstream dump(std::to_string(run.session.frames() + 1) + " dump\n");
    run.session.readScript(dump, false);
    run.frames(1);
    played = run.dumps.at(0);
  }
  EXPECT_NE(record.str().find(" ad reward\n"), std::string::npos) << record.str();

  TempDir again;
  rt::ScriptedAdService ads;
  AppRun replay(ads, again, "level12", 9);
  std::istringstream script(record.str() + std::to_string(played["frame"].get<int>()) + " dump\n");
  replay.session.readScript(script, false);
  while (!replay.session.scriptEnded()) replay.frames(1);
  ASSERT_EQ(replay.dumps.size(), 1u);
  EXPECT_EQ(replay.dumps[0]["globals"], played["globals"]);
  EXPECT_EQ(replay.dumps[0]["frame"], played["frame"]);
}

TEST(Session, SoundIsHeldWhileTheAppIsAwayOrACardIsUp) {
  struct Case {
    const char* what;
    game::SoundSwitch audioSwitch;  // the game's `audio`
    bool cardUp;                    // a card comes up while the app is away
    int resumedOnReturn, resumedAfterCard;
  };
  const Case cases[] = {
      {"back with sound on", game::SoundSwitch::kOn, false, 1, 1},
      {"back with sound off", game::SoundSwitch::kOff, false, 0, 0},
      {"back while a card still has the sound", game::SoundSwitch::kOn, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    game::SimulatedAdService ads = quickAds();
    AppRun run(ads, dir, "level11");
    run.frames(15);
    run.session.game().g.audio = c.audioSwitch;
    run.session.focusChanged(false);
    run.session.focusChanged(false);
    EXPECT_EQ(run.audio.pauses, 1) << "away: paused at once, and once";
    if (c.cardUp) ads.showRewarded();
    run.frames(1);
    run.session.focusChanged(true);
    EXPECT_EQ(run.audio.resumes, c.resumedOnReturn);
    if (c.cardUp) {
      run.frames(25);
      run.tap(game::SimulatedAdService::kCloseX, game::SimulatedAdService::kCloseY);
    }
    EXPECT_EQ(run.audio.resumes, c.resumedAfterCard);
    EXPECT_EQ(run.audio.pauses, 1);
  }
}

// A first-time player taps level 1 on the map; an interstitial comes up as
// the level starts. The game waits behind it, so the first level's arrow
// is still there, its 160 frames untouched, when the card is closed.
TEST(Session, TheGameStandsStillBehindACard) {
  TempDir dir;
  game::SimulatedAdService ads = quickAds();
  AppRun run(ads, dir, "map_menu");
  run.frames(15);  // the interstitial has loaded
  rt::World& w = run.session.world();
  rt::Entity* button = w.first(w.kind("level11Button"));
  ASSERT_NE(button, nullptr);
  run.tap(button->x - w.camera.x, button->y - w.camera.y);
  while (!ads.takesPointer() && run.session.frames() < 200) run.frames(1);
  ASSERT_TRUE(ads.takesPointer());
  EXPECT_EQ(w.scene(), "level11");
  const std::int64_t gameFrame = w.frameNumber();
  rt::Entity* arrow = w.first(w.kind("introductionArrow2"));
  ASSERT_NE(arrow, nullptr);
  const int arrowLeft = arrow->timerLeft(0);
  run.frames(300);
  run.tap(360, 300);  // on the card: nothing of the game hears it
  EXPECT_EQ(w.frameNumber(), gameFrame) << "no frames of the game under the card";
  EXPECT_EQ(arrow->timerLeft(0), arrowLeft) << "nor its timers";
  EXPECT_EQ(run.session.game().g.tries, 0);
  run.tap(game::SimulatedAdService::kCloseX, game::SimulatedAdService::kCloseY);
  EXPECT_FALSE(ads.takesPointer());
  EXPECT_EQ(w.frameNumber(), gameFrame + 1) << "closing gives the game its next frame";
  ASSERT_EQ(w.first(w.kind("introductionArrow2")), arrow) << "the arrow greets the player";
  run.frames(arrowLeft);
  EXPECT_EQ(w.first(w.kind("introductionArrow2")), nullptr) << "and goes after its 160 frames";
}

// The back key while a card is up is the card's: it closes it, as a phone's
// back button closes a full-screen ad, and the game behind opens no menu.
TEST(Session, BackClosesACardAndOnlyAWatchedVideoPays) {
  struct Case {
    const char* what;
    bool rewarded;
    int watched;  // frames on the card before the back key
    bool paid;
  };
  const Case cases[] = {
      {"interstitial", false, 1, false},
      {"rewarded, closed early", true, 5, false},
      {"rewarded, watched to its end", true, 25, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    game::SimulatedAdService ads = quickAds();
    AppRun run(ads, dir, "level11");
    run.frames(15);
    c.rewarded ? ads.showRewarded() : ads.showInterstitial();
    ASSERT_TRUE(ads.takesPointer());
    std::ostringstream record;
    run.session.recordTo(record);
    run.frames(c.watched);
    run.session.step(rt::FrameInput{{}, true});
    EXPECT_FALSE(ads.takesPointer());
    EXPECT_EQ(run.session.game().g.gamePaused, game::Paused::kPlaying)
        << "the game never saw the back key";
    const std::string events = record.str();
    EXPECT_EQ(events.find(" back"), std::string::npos) << events;
    EXPECT_EQ(events.find(" ad reward\n") != std::string::npos, c.paid) << events;
    EXPECT_NE(events.find(c.rewarded ? " ad rewarded-closed" : " ad interstitial-closed"),
              std::string::npos)
        << events;
  }
}

// A script's trip to the background is the window's: the sound pauses, and
// the dump says so; back in the foreground it plays again unless the player
// had switched it off.
TEST(Session, AScriptsTripToTheBackgroundPausesTheSound) {
  for (const game::SoundSwitch audioSwitch : {game::SoundSwitch::kOn, game::SoundSwitch::kOff}) {
    SCOPED_TRACE(audioSwitch == game::SoundSwitch::kOn ? "sound on" : "sound off");
    TempDir dir;
    rt::NoAdService ads;
    AppRun run(ads, dir, "level11");
    run.frames(1);
    const auto music = [&](const nlohmann::json& dump) {
      for (const auto& name : dump["playing"])
        if (name == "snd_gamePlayBackgroundMusic") return true;
      return false;
    };
    std::istringstream script("10 dump\n40 background\n60 dump\n70 foreground\n80 dump\n");
    run.session.readScript(script, false);
    run.frames(9);
    run.session.game().g.audio = audioSwitch;  // as the sound button leaves it
    run.frames(75);
    ASSERT_EQ(run.dumps.size(), 3u);
    EXPECT_TRUE(music(run.dumps[0]));
    EXPECT_FALSE(music(run.dumps[1])) << "paused while away";
    EXPECT_EQ(music(run.dumps[2]), audioSwitch == game::SoundSwitch::kOn);
    EXPECT_EQ(run.dumps[1]["globals"]["gamePaused"], 2) << "and the level paused";
  }
}

// No rule of the game waits for a picture: a run whose frames are all drawn
// plays as one that draws none, the ice freezing and thawing in it.
TEST(Session, AFrameNobodySeesPlaysAsOneThatIsDrawn) {
  const auto play = [](bool shown) {
    TempDir dir;
    rt::ScriptedAdService ads;
    AppRun run(ads, dir, "level24", 8);
    std::ifstream script(std::string(SWEET_REFERENCE_DIR) + "/level24_thaw.script");
    run.session.readScript(script, false);
    while (!run.session.scriptEnded()) EXPECT_TRUE(run.session.step({}, shown));
    return run.dumps;
  };
  const std::vector<nlohmann::json> drawn = play(true);
  EXPECT_EQ(play(false), drawn);
  const auto frozen = [](const nlohmann::json& d) {
    return d["globals"]["iceNow"] == game::IceNow::kFrozen;
  };
  const auto firstFrozen = std::find_if(drawn.begin(), drawn.end(), frozen);
  ASSERT_NE(firstFrozen, drawn.end()) << "the run freezes a circle";
  EXPECT_TRUE(std::any_of(firstFrozen, drawn.end(), std::not_fn(frozen))) << "and thaws it";
}

// A record is played again only by the game that made it; other scripts
// start as they like.
TEST(Session, ARecordIsPlayedOnlyByItsOwnGame) {
  const std::string mine = session::recordHeader(7, "level23");
  EXPECT_EQ(mine, "# sweet-rings " + session::gameIdentity() + " --seed 7 --scene level23");
  const struct {
    std::string firstLine;
    bool played;
  } cases[] = {
      {mine, true},
      {"# args: --scene level23 --seed 7", true},
      {"1 dump", true},
      {"# sweet-rings " + session::gameIdentity(), true},
      {"# sweet-rings " + session::gameIdentity() + "0 --seed 7", false},
      {"# sweet-rings 9.9 rules 0123456789abcdef --seed 7 --scene level23", false},
      {"# sweet-rings --seed 7 --scene level23", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(session::refuseRecordOfAnotherGame(c.firstLine).empty(), c.played) << c.firstLine;
}

// The scenes a start may name are known before any game is made: the same
// names, in the same order, as a game's own.
TEST(Session, TheScenesKnownWithoutAGameAreTheGamesOwn) {
  TempDir dir;
  rt::NoAdService ads;
  AppRun run(ads, dir, "splash_screen");
  EXPECT_EQ(game::sceneNames(), run.session.world().sceneOrder());
  const struct {
    const char* name;
    bool known;
  } cases[] = {
      {"splash_screen", true}, {"main_menu", true}, {"map_menu", true}, {"level11", true},
      {"level35", true},       {"level36", false},  {"level10", false}, {"level41", false},
      {"level1", false},       {"Level11", false},  {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(session::isScene(c.name), c.known) << c.name;
}
