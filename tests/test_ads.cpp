// The game's side of the ad service: the app start, the events, the banner,
// the interstitial at scene changes, the rewarded retry, no network at all;
// the simulated service; and `ad` lines of a headless script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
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
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name.c_str(), value.c_str(), 1);
  }
  ~Environment() {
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
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// --- app start and settings ---------------------------------------------------

TEST(AdController, AppStartInitialisesRequestsBothAdsAndSwitchesTestModeOff) {
  TempDir dir;
  App app("main_menu", dir.path());
  EXPECT_EQ(app.ads().calls(), (std::vector<std::string>{
                                   "initialise test-interstitial-desktop test-app-desktop",
                                   "requestInterstitial", "requestRewarded test-rewarded-desktop",
                                   "setTestMode off test-device-desktop", "hideBanner"}));
  const game::AdController& a = app.controller();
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
  game::AdIdentifiers fromFile = defaults;
  fromFile.appId = "file-app";
  fromFile.rewardedUnit = "file-rewarded";
  game::AdIdentifiers fromBoth = fromFile;
  fromBoth.rewardedUnit = "env-rewarded";
  fromBoth.testDevice = "env-device";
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

TEST(AdSettings, EveryDefaultIsATestValueOfItsOwnSystem) {
  for (const char* system : {"android", "ios", "desktop"}) {
    const game::AdIdentifiers ids = game::defaultAdIdentifiers(system);
    for (const std::string& id :
         {ids.appId, ids.bannerUnit, ids.interstitialUnit, ids.rewardedUnit, ids.testDevice}) {
      EXPECT_TRUE(id.starts_with("test-")) << id;
      EXPECT_TRUE(id.ends_with(system)) << id;
    }
  }
}

TEST(AdSettings, TheLevelAsksForTheConfiguredBanner) {
  TempDir dir;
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
  const auto ev = [](AdEventType type, int loaded = 1, std::string service = "scripted") {
    rt::AdEvent e;
    e.type = type;
    e.loaded = loaded;
    e.service = std::move(service);
    return e;
  };
  using T = AdEventType;
  const Case cases[] = {
      {"interstitial loaded", {ev(T::InterstitialLoaded)}, {1, 0, 0, 0, 0}, 0, 0},
      {"interstitial loaded, mark 0", {ev(T::InterstitialLoaded, 0)}, {0, 0, 0, 0, 0}, 0, 0},
      {"another service's load", {ev(T::InterstitialLoaded, 1, "other")}, {0, 0, 0, 0, 0}, 0, 0},
      {"interstitial closed", {ev(T::InterstitialClosed)}, {0, 0, 0, 0, 0}, 1, 0},
      {"rewarded loaded", {ev(T::RewardedLoaded)}, {0, 1, 0, 0, 0}, 0, 0},
      {"opened and started",
       {ev(T::RewardedOpened), ev(T::RewardedStarted)},
       {0, 0, 0, 0, 0},
       0,
       0},
      {"reward", {ev(T::Reward)}, {0, 0, 1, 1, 1}, 0, 0},
      {"another service's reward", {ev(T::Reward, 1, "other")}, {0, 0, 0, 0, 0}, 0, 0},
      {"closed before the reward", {ev(T::RewardedClosed)}, {0, 0, 0, 0, 0}, 0, 3},
      {"reward, then closed", {ev(T::Reward), ev(T::RewardedClosed)}, {0, 0, 0, 1, 1}, 0, 2},
      {"failed: not asked again at once", {ev(T::RewardedFailed)}, {0, 0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    App app("main_menu", dir.path());
    const int interstitials = app.ads().count("requestInterstitial");
    const int rewarded = app.ads().count("requestRewarded");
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
  notLoaded.type = AdEventType::BannerLoaded;
  notLoaded.service = "scripted";
  notLoaded.loaded = 0;
  app.world().deliverAdEvents({notLoaded});
  EXPECT_EQ(app.ads().count("moveBanner"), 0) << "a banner that did not load stays put";
  app.ad(AdEventType::BannerLoaded);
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
  EXPECT_EQ(app.ads().count("addBanner"), 2);
  app.world().gotoScene("main_menu");
  EXPECT_EQ(app.ads().calls().back(), "hideBanner");
}

// The level's two pollers raise the flags from the service's status, even
// when the load event never reached the game.
TEST(AdController, ReadinessPolledInTheLevels) {
  TempDir dir;
  App app("main_menu", dir.path());
  app.ads().scriptEvent(AdEventType::InterstitialLoaded, 0);
  app.ads().scriptEvent(AdEventType::RewardedLoaded, 0);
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
  const rt::EntityId id = app.controller().id();
  app.ad(AdEventType::Reward);
  for (const char* scene : {"main_menu", "map_menu", "level21", "level21", "main_menu"}) {
    app.world().gotoScene(scene);
    app.run(2);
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
  const auto waitAfterFailure = [&](int code) {
    const int before = app.ads().count("requestRewarded");
    app.ad(AdEventType::RewardedFailed, code);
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
  EXPECT_EQ(waits, (std::vector<int>{60, 120, 240, 480, 960, 1920, 3600, 3600}));
  app.ad(AdEventType::RewardedLoaded);
  EXPECT_EQ(waitAfterFailure(1), 60);
  EXPECT_EQ(waitAfterFailure(1), 120);
}

TEST(AdController, FailuresWhileARetryWaitsAreAnsweredByIt) {
  TempDir dir;
  App app("level11", dir.path());
  const int before = app.ads().count("requestRewarded");
  app.ad(AdEventType::RewardedFailed, 3);
  app.run(30);
  app.ad(AdEventType::RewardedFailed, 3);
  app.run(30);
  EXPECT_EQ(app.ads().count("requestRewarded"), before + 1) << "one request, at the first's time";
  app.ad(AdEventType::RewardedFailed, 3);
  app.run(119);
  EXPECT_EQ(app.ads().count("requestRewarded"), before + 1);
  app.run(1);
  EXPECT_EQ(app.ads().count("requestRewarded"), before + 2) << "the wait grew once, not twice";
}

// --- interstitials at scene changes, and no network ------------------------------

namespace {

enum class Change { Restart, Home, NextLevel, LevelButton, BackOnMap };

struct SceneChange {
  const char* what;
  Change change;
  const char* from;
  const char* to;
  int delay;   // frames from the trigger to the new scene
  int showAt;  // frames from the trigger to the interstitial
};

const SceneChange kChanges[] = {
    {"restart", Change::Restart, "level23", "level23", 30, 0},
    {"home", Change::Home, "level23", "main_menu", 30, 30},
    {"next level", Change::NextLevel, "level15", "level21", 20, 0},
    {"level button", Change::LevelButton, "map_menu", "level11", 80, 80},
    {"back key on the map", Change::BackOnMap, "map_menu", "main_menu", 10, 10},
};

template <class A>
void trigger(A& app, Change change) {
  switch (change) {
    case Change::Restart:
    case Change::Home:
      app.tapOn("menuButtonInGame");
      app.run(6);
      app.tapOn(change == Change::Restart ? "inGameRestartButton" : "inGameHomeButton");
      break;
    case Change::NextLevel:
      app.g().scoreCount = 500;
      app.run(62);
      app.tapOn("inGameNextLevelButton");
      break;
    case Change::LevelButton:
      app.tapOn("level11Button");
      break;
    case Change::BackOnMap:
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
    app.ad(AdEventType::InterstitialLoaded);
    trigger(app, c.change);
    int shownAt = app.ads().count("showInterstitial") == 1 ? 0 : -1;
    const int entries = app.world().sceneEntries();
    int frames = 0;
    for (; app.world().sceneEntries() == entries && frames < 200; ++frames) {
      app.run(1);
      if (shownAt < 0 && app.ads().count("showInterstitial") == 1) shownAt = frames + 1;
    }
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

namespace {

std::vector<AdEventType> types(const std::vector<rt::AdEvent>& events) {
  std::vector<AdEventType> out;
  for (const rt::AdEvent& e : events) {
    EXPECT_EQ(e.service, "simulated");
    out.push_back(e.type);
  }
  return out;
}

void tapAt(rt::AdService& ads, double x, double y) {
  ads.pointer({rt::PointerAction::Press, x, y});
  ads.pointer({rt::PointerAction::Tap, x, y});
  ads.pointer({rt::PointerAction::Release, x, y});
}

void frames(rt::AdService& ads, int n) {
  for (int i = 0; i < n; ++i) ads.beginFrame();
}

const art::Catalogue& catalogue() { return testing_support::Level::catalogue(); }

}  // namespace

TEST(SimulatedAds, AdsLoadAfterTheDelayOnceHoweverOftenAskedFor) {
  game::SimulatedAdService ads(catalogue(), {30, 120});
  ads.requestInterstitial();
  ads.requestRewarded("unit");
  frames(ads, 10);
  ads.requestRewarded("unit");  // asked again while loading: no new wait
  frames(ads, 19);
  EXPECT_FALSE(ads.interstitialReady());
  EXPECT_TRUE(ads.takeEvents().empty());
  frames(ads, 1);
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_TRUE(ads.rewardedReady());
  EXPECT_EQ(types(ads.takeEvents()),
            (std::vector{AdEventType::InterstitialLoaded, AdEventType::RewardedLoaded}));
  ads.requestInterstitial();
  frames(ads, 60);
  EXPECT_TRUE(ads.takeEvents().empty()) << "a ready ad is not loaded again";
}

TEST(SimulatedAds, ARewardedCardPaysOnlyWhenClosedAfterItsCountdown) {
  struct Case {
    int watched;  // frames before the close
    std::vector<AdEventType> atClose;
  };
  const Case cases[] = {{119, {AdEventType::RewardedClosed}},
                        {120, {AdEventType::Reward, AdEventType::RewardedClosed}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched);
    game::SimulatedAdService ads(catalogue(), {30, 120});
    ads.requestRewarded("unit");
    frames(ads, 30);
    ads.takeEvents();
    ads.showRewarded();
    EXPECT_TRUE(ads.takesPointer());
    EXPECT_FALSE(ads.rewardedReady()) << "a shown video is used up";
    EXPECT_EQ(types(ads.takeEvents()),
              (std::vector{AdEventType::RewardedOpened, AdEventType::RewardedStarted}));
    frames(ads, c.watched);
    tapAt(ads, 360, 640);  // anywhere but the close button
    EXPECT_TRUE(ads.takesPointer());
    EXPECT_TRUE(ads.takeEvents().empty());
    tapAt(ads, game::SimulatedAdService::kCloseX, game::SimulatedAdService::kCloseY);
    EXPECT_FALSE(ads.takesPointer());
    EXPECT_EQ(types(ads.takeEvents()), c.atClose);
  }
}

TEST(SimulatedAds, CardsAndBannerAreDrawnOverTheFrame) {
  game::SimulatedAdService ads(catalogue(), {30, 120});
  const auto drawn = [&] {
    rt::DrawList list;
    ads.drawOverlay(list);
    std::vector<std::string> out;
    for (const rt::DrawCommand& c : list.commands())
      out.push_back(c.type == rt::DrawCommand::Type::Text
                        ? list.text(c).text
                        : c.image->name + "@" + std::to_string(int(c.x)) + "," +
                              std::to_string(int(c.y)));
    return out;
  };
  ads.addBanner("unit", rt::kBannerFullWidth);
  ads.requestInterstitial();
  ads.requestRewarded("unit");
  EXPECT_TRUE(drawn().empty()) << "nothing before it has loaded";
  frames(ads, 30);
  ads.moveBanner(0, 1170);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"adBanner@0,1170"}));
  ads.showInterstitial();
  ads.showRewarded();  // one card at a time
  EXPECT_EQ(drawn(), (std::vector<std::string>{"adBanner@0,1170", "adInterstitialCard@0,0",
                                               "adCloseButton@650,70"}));
  tapAt(ads, 650, 70);
  EXPECT_TRUE(ads.rewardedReady()) << "the video that could not show is still ready";
  ads.showRewarded();
  frames(ads, 61);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"adBanner@0,1170", "adRewardedCard@0,0",
                                               "adCloseButton@650,70", "Reward in 1"}));
  frames(ads, 59);
  EXPECT_EQ(drawn().back(), "Reward earned!");
  ads.hideBanner();
  tapAt(ads, 650, 70);
  EXPECT_TRUE(drawn().empty());
}

// --- the program -----------------------------------------------------------------

namespace {

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the game headless on a script, with `env` before the command.
Result runGame(const TempDir& dir, const std::string& args, const std::string& script,
               const std::string& env = "") {
  const std::filesystem::path in = dir.path() / "script.txt", out = dir.path() / "out.txt",
                              err = dir.path() / "err.txt";
  write(in, script);
  const std::string command = env + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                              std::string(SWEET_TEST_GAME_BINARY) + "' --headless --save-dir '" +
                              (dir.path() / "save").string() + "' " + args + " --script '" +
                              in.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

std::vector<nlohmann::json> dumps(const std::string& out) {
  std::vector<nlohmann::json> all;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) all.push_back(nlohmann::json::parse(line));
  return all;
}

nlohmann::json entity(const nlohmann::json& dump, const std::string& kind) {
  for (const nlohmann::json& e : dump.at("entities"))
    if (e.at("kind") == kind && e.at("active")) return e;
  return nullptr;
}

}  // namespace

// `F ad EVENT` reaches the game just before frame F runs, so frame F's own
// per-frame step already grants the boost it pays for.
TEST(AdScript, AdLinesOfAHeadlessScriptReachTheGame) {
  TempDir dir;
  const Result r = runGame(dir, "--scene level11 --seed 3",
                           "5 ad rewarded-loaded\n"
                           "5 dump\n"
                           "20 tap 120 1100\n"
                           "39 dump\n"
                           "40 ad reward\n"
                           "40 dump\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<nlohmann::json> d = dumps(r.out);
  ASSERT_EQ(d.size(), 3u);
  const auto ads = [](const nlohmann::json& dump) {
    return entity(dump, "adController").at("fields");
  };
  EXPECT_EQ(ads(d[0]).at("rewarded_loaded"), 1);
  EXPECT_EQ(ads(d[0]).at("service").at("rewarded_ready"), true);
  EXPECT_EQ(ads(d[1]).at("service").at("calls").at("showRewarded"), 1);
  EXPECT_EQ(entity(d[1], "extraLifeButton").at("fields").at("tapped"), 1);
  EXPECT_EQ(d[1].at("globals").at("tries"), 0);
  EXPECT_EQ(d[2].at("globals").at("tries"), -1);
  EXPECT_EQ(entity(d[2], "extraLifeButton").at("fields").at("count"), 1);
  EXPECT_EQ(ads(d[2]).at("watchedClean"), 0);
  ASSERT_FALSE(d[2].at("sounds").empty());
  EXPECT_EQ(d[2].at("sounds")[0].at("name"), "snd_extraLife");
}

TEST(AdScript, DebugMessagesOnlyWhenAskedFor) {
  const std::string script =
      "3 ad rewarded-failed 7\n4 ad rewarded-opened\n4 ad rewarded-started\n5 ad reward\n"
      "6 ad rewarded-closed\n";
  const std::string expected =
      "sweet-rings [debug] Error Code: 7\n"
      "sweet-rings [debug] Rewards Video Opened\n"
      "sweet-rings [debug] Rewards Video Started\n"
      "sweet-rings [debug] Rewards Video Watched\n"
      "sweet-rings [debug] Rewards Video Closed\n"
      "sweet-rings [debug] 1\n";
  struct Case {
    const char* args;
    const char* env;
    bool logged;
  };
  for (const Case& c : {Case{"", "", false}, Case{"--debug", "", true},
                        Case{"", "SWEET_DEBUG=1", true}, Case{"", "SWEET_DEBUG=0", false}}) {
    SCOPED_TRACE(std::string(c.args) + c.env);
    TempDir dir;
    const Result r = runGame(dir, std::string("--scene level11 ") + c.args, script, c.env);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "") << "nothing for the player";
    EXPECT_EQ(r.err, c.logged ? expected : "");
  }
}

// A session played with the simulated service, recorded, replays exactly
// with the scripted one: the service's events are in the record.
TEST(AdScript, ASessionWithSimulatedAdsReplaysFromItsRecord) {
  TempDir dir;
  const std::filesystem::path record = dir.path() / "record.txt";
  const std::string play =
      "200 tap 600 1100\n"  // skip, with the video loaded at 180
      "230 tap 360 640\n"   // on the card: the game does not see it
      "520 tap 650 70\n"    // closed after its countdown: the reward
      "530 tap 360 300\n"
      "560 dump\n";
  const Result played = runGame(
      dir, "--scene level12 --seed 5 --ads simulated --record '" + record.string() + "'", play);
  ASSERT_EQ(played.code, 0) << played.err;
  const std::string recorded = slurp(record);
  EXPECT_NE(recorded.find("180 ad rewarded-loaded"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("520 ad reward"), std::string::npos) << recorded;
  EXPECT_EQ(recorded.find("230 tap"), std::string::npos) << "the card's taps are not the game's";
  const Result replayed = runGame(dir, "--scene level12 --seed 5", recorded + "560 dump\n");
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  const nlohmann::json a = dumps(played.out).at(0), b = dumps(replayed.out).at(0);
  EXPECT_EQ(entity(a, "skipButton").at("fields").at("count"), 1);
  EXPECT_EQ(a.at("globals"), b.at("globals"));
  EXPECT_EQ(entity(a, "skipButton"), entity(b, "skipButton"));
}
