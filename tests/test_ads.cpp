// The game's side of the ad service: the app start, the events, the banner,
// the interstitial at scene changes, the rewarded retry, no network at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ads/simulated_ad_service.h"
#include "ads_fixture.h"
#include "runtime/draw_list.h"

using rt::AdEventType;
using testing_support::AdApp;
using testing_support::TempDir;

namespace {

using App = AdApp<>;

// Sets environment variables for one test and puts the old values back.
class Environment {
 public:
  void set(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied before `setenv` runs, because that call may invalidate the pointer
    // `getenv` gave. An unset variable is kept as nullopt, apart from one set to an empty text.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name.c_str(), value.c_str(), 1);
  }
  ~Environment() {
    // Undone from the last to the first: if one name was set twice, its first saved value, the one
    // from before the test, is put back last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

void write(const std::filesystem::path& path, const std::string& text) {
  // The stream is a temporary, closed at the end of the statement, so a loader called next finds
  // the complete file.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// --- app start and settings ---------------------------------------------------

TEST(AdController, AppStartInitialisesRequestsBothAdsAndSwitchesTestModeOff) {
  // Declared before the app, and so destroyed after it: the folder outlives everything that may
  // still use it.
  TempDir dir;
  App app("main_menu", dir.path());
  // The whole list is compared, so an extra call or a changed order fails too. The last call comes
  // from entering the main menu, which hides the banner.
  EXPECT_EQ(app.ads().calls(), (std::vector<std::string>{
                                   "initialise test-interstitial-desktop test-app-desktop",
                                   "requestInterstitial", "requestRewarded test-rewarded-desktop",
                                   "setTestMode off test-device-desktop", "hideBanner"}));
  const game::AdController& a = app.controller();
  // Asking for an ad raises no flag. The scripted service loads nothing of its own accord, so they
  // stay 0 until the test sends an event.
  for (int flag :
       {a.interstitial_loaded, a.rewarded_loaded, a.rewarded_viewed, a.watched, a.watchedClean})
    EXPECT_EQ(flag, 0);
}

TEST(AdSettings, IdentifiersFromTheFileAndTheEnvironmentOverTheTestDefaults) {
  struct Case {
    const char* what;
    const char* file;  // ads.ini, or nullptr for none
    std::vector<std::pair<std::string, std::string>> env;
    game::AdIdentifiers expected;
  };
  const game::AdIdentifiers defaults = game::defaultAdIdentifiers("desktop");
  // Each expected set starts from the one it overrides, so identifiers that a source does not
  // mention must come through unchanged from the layer below.
  game::AdIdentifiers fromFile = defaults;
  fromFile.appId = "file-app";
  fromFile.rewardedUnit = "file-rewarded";
  game::AdIdentifiers fromBoth = fromFile;
  fromBoth.rewardedUnit = "env-rewarded";
  fromBoth.testDevice = "env-device";
  // The android section comes first and also has an app_id, so a reader that ignored sections
  // could not pass as easily by taking the first match.
  const std::string ini =
      "[android]\napp_id = android-app\n[desktop]\napp_id = file-app\nrewarded_unit = "
      "file-rewarded\n";
  const Case cases[] = {
      {"nothing set", nullptr, {}, defaults},
      {"the desktop section only", ini.c_str(), {}, fromFile},
      {"the environment wins",
       ini.c_str(),
       {{"SWEET_ADS_REWARDED_UNIT", "env-rewarded"}, {"SWEET_ADS_TEST_DEVICE", "env-device"}},
       fromBoth},
      {"an empty value is no value", "[desktop]\napp_id =\n", {{"SWEET_ADS_APP_ID", ""}}, defaults},
      {"a file that is no INI", "\x01\x02 not [ settings", {}, defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.file) write(dir.path() / "ads.ini", c.file);
    // Lives for one pass of the loop, so its variables are put back before the next case loads its
    // identifiers.
    Environment env;
    for (const auto& [name, value] : c.env) env.set(name, value);
    const game::AdIdentifiers got = game::loadAdIdentifiers(dir.path());
    EXPECT_EQ(got.appId, c.expected.appId);
    EXPECT_EQ(got.bannerUnit, c.expected.bannerUnit);
    EXPECT_EQ(got.interstitialUnit, c.expected.interstitialUnit);
    EXPECT_EQ(got.rewardedUnit, c.expected.rewardedUnit);
    EXPECT_EQ(got.testDevice, c.expected.testDevice);
  }
}

TEST(AdSettings, ASettingsFileThatIsNoRegularFileIsPassedOverWithoutWaiting) {
  const game::AdIdentifiers defaults = game::defaultAdIdentifiers("desktop");
  for (const char* what : {"fifo", "directory"}) {
    SCOPED_TRACE(what);
    TempDir dir;
    const std::filesystem::path file = dir.path() / "ads.ini";
    // A FIFO with no writer blocks whoever opens it for reading in the usual way, so the loader
    // has to find out what the file is without waiting on it.
    if (std::string(what) == "fifo")
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    else
      std::filesystem::create_directories(file / "inside");
    ::alarm(30);  // a FIFO opened the plain way would block for ever
    // If a loader does wait, the alarm's signal ends the whole test process instead of leaving it
    // hanging. One alarm covers both loaders.
    EXPECT_EQ(game::loadAdIdentifiers(dir.path()).appId, defaults.appId);
    EXPECT_EQ(game::loadSimulatedAdTiming(dir.path()).loadFrames, 180);
    ::alarm(0);
  }
}

TEST(AdSettings, EveryDefaultIsATestValueOfItsOwnSystem) {
  for (const char* system : {"android", "ios", "desktop"}) {
    const game::AdIdentifiers ids = game::defaultAdIdentifiers(system);
    for (const std::string& id :
         {ids.appId, ids.bannerUnit, ids.interstitialUnit, ids.rewardedUnit, ids.testDevice}) {
      // Checks both ends of the name, as in "test-rewarded-desktop": the end catches a default
      // copied from one system to another.
      EXPECT_TRUE(id.starts_with("test-")) << id;
      EXPECT_TRUE(id.ends_with(system)) << id;
    }
  }
}

TEST(AdSettings, TheLevelAsksForTheConfiguredBanner) {
  TempDir dir;
  // Written before the app is built, because the start of the app already hands identifiers to the
  // service.
  write(dir.path() / "ads.ini", "[desktop]\nbanner_unit = my-banner\n");
  App app("level11", dir.path());
  EXPECT_EQ(app.ads().calls().back(), "addBanner my-banner 1");
}

TEST(AdSettings, SimulatedTimingInSecondsWithMistakesIgnored) {
  struct Case {
    const char* file;
    const char* envReward;  // nullptr: unset
    int loadFrames, rewardFrames;
  };
  // Seconds become frames at 60 a second: 0.5 gives 30, 2 gives 120 and 1.5 gives 90. In the third
  // row "soon", -1 and 9000 are all refused, which leaves the defaults of 3 s and 5 s. The last
  // row shows the environment winning over a valid value in the file.
  const Case cases[] = {
      {nullptr, nullptr, 180, 300},
      {"[simulated]\nload_seconds = 0.5\nreward_seconds = 2\n", nullptr, 30, 120},
      {"[simulated]\nload_seconds = soon\nreward_seconds = -1\n", "9000", 180, 300},
      {"[simulated]\nreward_seconds = 2\n", "1.5", 180, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    TempDir dir;
    if (c.file) write(dir.path() / "ads.ini", c.file);
    Environment env;
    if (c.envReward) env.set("SWEET_ADS_REWARD_SECONDS", c.envReward);
    const game::SimulatedAdTiming t = game::loadSimulatedAdTiming(dir.path());
    EXPECT_EQ(t.loadFrames, c.loadFrames);
    EXPECT_EQ(t.rewardFrames, c.rewardFrames);
  }
}

// --- events -------------------------------------------------------------------

TEST(AdController, EachEventAndWhatItChanges) {
  // interstitial_loaded, rewarded_loaded, rewarded_viewed, watched, watchedClean
  using Flags = std::array<int, 5>;
  struct Case {
    const char* what;
    std::vector<rt::AdEvent> events;
    Flags after;
    int interstitialRequests, rewardedRequests;  // made by the events
  };
  // The defaults describe an event the game accepts: marked as loaded and sent by the service in
  // use. A case names only what differs.
  const auto ev = [](AdEventType type, int loaded = 1, std::string service = "scripted") {
    rt::AdEvent e;
    e.type = type;
    e.loaded = loaded;
    e.service = std::move(service);
    return e;
  };
  using T = AdEventType;
  // Read together, the reward rows show which flags last: a reward raises the final three, and the
  // close after it clears rewarded_viewed but leaves watched and watchedClean. The rows from
  // another service must change nothing.
  const Case cases[] = {
      {"interstitial loaded", {ev(T::kInterstitialLoaded)}, {1, 0, 0, 0, 0}, 0, 0},
      {"interstitial loaded, mark 0", {ev(T::kInterstitialLoaded, 0)}, {0, 0, 0, 0, 0}, 0, 0},
      {"another service's load", {ev(T::kInterstitialLoaded, 1, "other")}, {0, 0, 0, 0, 0}, 0, 0},
      {"interstitial closed", {ev(T::kInterstitialClosed)}, {0, 0, 0, 0, 0}, 1, 0},
      {"rewarded loaded", {ev(T::kRewardedLoaded)}, {0, 1, 0, 0, 0}, 0, 0},
      {"opened and started",
       {ev(T::kRewardedOpened), ev(T::kRewardedStarted)},
       {0, 0, 0, 0, 0},
       0,
       0},
      {"reward", {ev(T::kReward)}, {0, 0, 1, 1, 1}, 0, 0},
      {"another service's reward", {ev(T::kReward, 1, "other")}, {0, 0, 0, 0, 0}, 0, 0},
      {"closed before the reward", {ev(T::kRewardedClosed)}, {0, 0, 0, 0, 0}, 0, 3},
      {"reward, then closed", {ev(T::kReward), ev(T::kRewardedClosed)}, {0, 0, 0, 1, 1}, 0, 2},
      {"failed: not asked again at once", {ev(T::kRewardedFailed)}, {0, 0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    App app("main_menu", dir.path());
    // The start of the app has already asked for both ads, so requests are counted from here and
    // only those the events cause remain.
    const int interstitials = app.ads().count("requestInterstitial");
    const int rewarded = app.ads().count("requestRewarded");
    // Delivered directly, with no frame run before the checks: a frame's own step could already
    // use up a flag the event has just raised.
    app.world().deliverAdEvents(c.events);
    const game::AdController& a = app.controller();
    EXPECT_EQ((Flags{a.interstitial_loaded, a.rewarded_loaded, a.rewarded_viewed, a.watched,
                     a.watchedClean}),
              c.after);
    EXPECT_EQ(app.ads().count("requestInterstitial") - interstitials, c.interstitialRequests);
    EXPECT_EQ(app.ads().count("requestRewarded") - rewarded, c.rewardedRequests);
  }
}

namespace {

// A banner smaller than the display, so its placement shows.
class SmallBannerService : public rt::ScriptedAdService {
 public:
  double bannerWidth() const override { return 320; }
  double bannerHeight() const override { return 50; }
};

}  // namespace

TEST(AdController, ALoadedBannerGoesToTheBottomCentre) {
  TempDir dir;
  AdApp<SmallBannerService> app("level11", dir.path());
  app.run(2);
  rt::AdEvent notLoaded;
  notLoaded.type = AdEventType::kBannerLoaded;
  // The name has to match the service in use. An event from another service could be ignored for
  // that reason alone, and the check on `loaded` would then prove nothing.
  notLoaded.service = "scripted";
  notLoaded.loaded = 0;
  app.world().deliverAdEvents({notLoaded});
  EXPECT_EQ(app.ads().count("moveBanner"), 0) << "a banner that did not load stays put";
  app.ad(AdEventType::kBannerLoaded);
  // The position is the banner's top left corner on a 720 by 1280 display: x = 360 - 160 = 200 and
  // y = 1280 - 50 = 1230.
  EXPECT_EQ(app.ads().bannerX(), 720 / 2 - 320 / 2);
  EXPECT_EQ(app.ads().bannerY(), 1280 - 50);
}

TEST(AdController, BannerInEachLevelHiddenInTheMenuAndOnTheMap) {
  TempDir dir;
  App app("level11", dir.path());
  EXPECT_EQ(app.ads().count("addBanner"), 1);
  app.world().gotoScene("map_menu");
  EXPECT_EQ(app.ads().calls().back(), "hideBanner");
  app.world().gotoScene("level12");
  // The count rises with each level entered, so a banner hidden on the map is asked for anew, not
  // just shown again.
  EXPECT_EQ(app.ads().count("addBanner"), 2);
  app.world().gotoScene("main_menu");
  EXPECT_EQ(app.ads().calls().back(), "hideBanner");
}

// The level's two pollers raise the flags from the service's status, even
// when the load event never reached the game.
TEST(AdController, ReadinessPolledInTheLevels) {
  TempDir dir;
  App app("main_menu", dir.path());
  // Scripting an event also changes the status that the service reports. Once the events are taken
  // and dropped, that status is the only trace left for the pollers to find.
  app.ads().scriptEvent(AdEventType::kInterstitialLoaded, 0);
  app.ads().scriptEvent(AdEventType::kRewardedLoaded, 0);
  app.ads().takeEvents();  // lost on the way
  app.frames(3);
  EXPECT_EQ(app.controller().interstitial_loaded, 0) << "no poller in the main menu";
  app.world().gotoScene("level11");
  app.frame();
  EXPECT_EQ(app.controller().interstitial_loaded, 1);
  EXPECT_EQ(app.controller().rewarded_loaded, 1);
}

TEST(AdController, LivesThroughEverySceneChangeWithItsFlags) {
  TempDir dir;
  App app("splash_screen", dir.path());
  // The id is compared as well as the flag: a controller built anew for each scene with its values
  // copied over would fail here.
  const rt::EntityId id = app.controller().id();
  app.ad(AdEventType::kReward);
  // "level21" comes twice in a row to cover entering the scene that is already running, as a
  // restart does.
  for (const char* scene : {"main_menu", "map_menu", "level21", "level21", "main_menu"}) {
    app.world().gotoScene(scene);
    app.run(2);
    // Has to stop the test when the controller is gone, since the lines below use it.
    ASSERT_NE(game::adController(app.game()), nullptr) << scene;
    EXPECT_EQ(app.controller().id(), id) << scene;
    EXPECT_EQ(app.controller().watched, 1) << scene;
  }
  EXPECT_EQ(app.ads().count("initialise"), 1);
}

// --- the rewarded retry ---------------------------------------------------------

// A failed load is asked for again after 1 s, then 2, 4 ... up to a minute;
// a load starts the waits again from 1 s.
TEST(AdController, FailedRewardedLoadsRetryAfterAGrowingWait) {
  TempDir dir;
  App app("level11", dir.path());
  // Sends one failure and counts the frames until the next request. The limit of 10,000 lies well
  // above the longest wait of 3600, so it only ends the loop when no request comes at all. The
  // check after the loop also catches several requests sent at once.
  const auto waitAfterFailure = [&](int code) {
    const int before = app.ads().count("requestRewarded");
    app.ad(AdEventType::kRewardedFailed, code);
    int frames = 0;
    while (app.ads().count("requestRewarded") == before && frames < 10000) {
      app.run(1);
      ++frames;
    }
    EXPECT_EQ(app.ads().count("requestRewarded"), before + 1);
    return frames;
  };
  std::vector<int> waits;
  for (int i = 0; i < 8; ++i) waits.push_back(waitAfterFailure(i));
  // The wait doubles from 60 frames: the sixth is 1920, and the seventh would be 3840 but is held
  // at 3600, where it stays.
  EXPECT_EQ(waits, (std::vector<int>{60, 120, 240, 480, 960, 1920, 3600, 3600}));
  app.ad(AdEventType::kRewardedLoaded);
  EXPECT_EQ(waitAfterFailure(1), 60);
  // The second wait after the load shows that the doubling has started over too, not just that one
  // wait was short.
  EXPECT_EQ(waitAfterFailure(1), 120);
}

TEST(AdController, FailuresWhileARetryWaitsAreAnsweredByIt) {
  TempDir dir;
  App app("level11", dir.path());
  const int before = app.ads().count("requestRewarded");
  app.ad(AdEventType::kRewardedFailed, 3);
  app.run(30);
  // The first failure set the retry for frame 60. This one, at frame 30, must neither move it nor
  // add another, so the request is out once the next 30 frames have run.
  app.ad(AdEventType::kRewardedFailed, 3);
  app.run(30);
  EXPECT_EQ(app.ads().count("requestRewarded"), before + 1) << "one request, at the first's time";
  app.ad(AdEventType::kRewardedFailed, 3);
  // One answered failure makes the next wait 120 frames: nothing after 119, the request after one
  // more. Had the failure at frame 30 counted as well, the wait would be 240.
  app.run(119);
  EXPECT_EQ(app.ads().count("requestRewarded"), before + 1);
  app.run(1);
  EXPECT_EQ(app.ads().count("requestRewarded"), before + 2) << "the wait grew once, not twice";
}

// --- interstitials at scene changes, and no network ------------------------------

namespace {

enum class Change { kRestart, kHome, kNextLevel, kLevelButton, kBackOnMap };

// Both times are counted from the end of `trigger`. A `showAt` of 0 means that the ad was shown
// during the trigger itself, before another frame ran.
struct SceneChange {
  const char* what;
  Change change;
  const char* from;
  const char* to;
  int delay;   // frames from the trigger to the new scene
  int showAt;  // frames from the trigger to the interstitial
};

const SceneChange kChanges[] = {
    {"restart", Change::kRestart, "level23", "level23", 30, 0},
    {"home", Change::kHome, "level23", "main_menu", 30, 30},
    {"next level", Change::kNextLevel, "level15", "level21", 20, 0},
    {"level button", Change::kLevelButton, "map_menu", "level11", 80, 80},
    {"back key on the map", Change::kBackOnMap, "map_menu", "main_menu", 10, 10},
};

// A template, so that the same steps drive an app with either ad service. Frames run in here to
// reach a button are not part of the delays in the table, as counting starts after the last tap.
template <class A>
void trigger(A& app, Change change) {
  switch (change) {
    case Change::kRestart:
    case Change::kHome:
      app.tapOn("menuButtonInGame");
      // The second tap is on a button of the menu that the first one opens, so some frames have to
      // pass between them.
      app.run(6);
      app.tapOn(change == Change::kRestart ? "inGameRestartButton" : "inGameHomeButton");
      break;
    case Change::kNextLevel:
      // Sets the score directly instead of playing the level, then gives the game 62 frames before
      // the next level button is tapped.
      app.g().scoreCount = 500;
      app.run(62);
      app.tapOn("inGameNextLevelButton");
      break;
    case Change::kLevelButton:
      app.tapOn("level11Button");
      break;
    case Change::kBackOnMap:
      app.back();
      break;
  }
}

}  // namespace

TEST(Interstitial, ShownAtEverySceneChangeThatCarriesOneWhichNeverWaits) {
  for (const SceneChange& c : kChanges) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    App app(c.from, dir.path());
    app.run(3);
    // Without this there would be no ad to show, and `shownAt` would stay at -1.
    app.ad(AdEventType::kInterstitialLoaded);
    trigger(app, c.change);
    int shownAt = app.ads().count("showInterstitial") == 1 ? 0 : -1;
    // Counts entries instead of comparing scene names, because a restart goes from "level23" to
    // "level23" and the name would not change.
    const int entries = app.world().sceneEntries();
    int frames = 0;
    for (; app.world().sceneEntries() == entries && frames < 200; ++frames) {
      app.run(1);
      // `frames` goes up only at the end of the pass, so the frame just run is number frames + 1.
      // Only the first sighting is kept.
      if (shownAt < 0 && app.ads().count("showInterstitial") == 1) shownAt = frames + 1;
    }
    // The delay has to equal the one that the test without a network expects from the same table:
    // showing an ad must not hold up the change.
    EXPECT_EQ(frames, c.delay);
    EXPECT_EQ(shownAt, c.showAt);
    EXPECT_EQ(app.world().scene(), c.to);
    EXPECT_EQ(app.controller().interstitial_loaded, 0);
    EXPECT_EQ(app.ads().count("showInterstitial"), 1);
  }
}

// No network: nothing ever loads, every scene change comes on time, the
// boost buttons give nothing, and the failing rewarded requests back off.
TEST(NoNetwork, ScenesChangeOnTimeAndNoBoostIsGranted) {
  for (const SceneChange& c : kChanges) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    AdApp<rt::NoAdService> app(c.from, dir.path());
    app.run(3);
    trigger(app, c.change);
    // Nothing can load here, so any code that waited for an ad before changing the scene would
    // miss the table's delay.
    EXPECT_EQ(app.untilSceneChanges(), c.delay);
    EXPECT_EQ(app.world().scene(), c.to);
    EXPECT_EQ(app.controller().interstitial_loaded, 0);
  }
  TempDir dir;
  AdApp<rt::NoAdService> app("level11", dir.path());
  app.run(3);
  app.tapOn("extraLifeButton");
  app.run(3);
  app.tapOn("skipButton");
  // Long enough for waits of 60 + 120 + 240 + 480 = 900 frames, but not for the next one of 960.
  // That fixes the number of requests checked below, and gives both tapped buttons ample time to
  // grant a boost by mistake.
  app.run(1000);
  EXPECT_EQ(app.extraLife().count, 0);
  EXPECT_EQ(app.skip().count, 0);
  EXPECT_EQ(app.g().tries, 0);
  EXPECT_EQ(app.controller().rewarded_loaded, 0);
  // At app start, then 1, 2, 4 and 8 s after each failure.
  EXPECT_EQ(app.ads().rewardedRequests(), 5);
  app.tapCircle(2);
  EXPECT_EQ(app.g().tries, 1) << "play goes on";
}

// --- the simulated service ----------------------------------------------------------
