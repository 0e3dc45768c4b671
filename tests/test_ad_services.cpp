// The simulated ad service on its own, and `ad` lines of a headless script
// reaching the game (through the real program).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ads/simulated_ad_service.h"
#include "app_fixture.h"
#include "runtime/draw_list.h"

using rt::AdEventType;
using testing_support::TempDir;

namespace {

void write(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream is closed at the end of the statement, so the whole text is in the file
  // before the program is started on it.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

namespace {

// Keeps the order of the events, which the tests compare as well as the types. A wrong service
// name fails the test but does not stop it.
std::vector<AdEventType> types(const std::vector<rt::AdEvent>& events) {
  std::vector<AdEventType> out;
  for (const rt::AdEvent& e : events) {
    EXPECT_EQ(e.service, "simulated");
    out.push_back(e.type);
  }
  return out;
}

// No frame begins between the three calls, so a tap takes no time from a load or a countdown.
void tapAt(rt::AdService& ads, double x, double y) {
  ads.pointer({rt::PointerAction::kPress, x, y});
  ads.pointer({rt::PointerAction::kTap, x, y});
  ads.pointer({rt::PointerAction::kRelease, x, y});
}

void frames(rt::AdService& ads, int n) {
  for (int i = 0; i < n; ++i) ads.beginFrame();
}

const art::Catalogue& catalogue() { return testing_support::Level::catalogue(); }

}  // namespace

TEST(SimulatedAds, AdsLoadAfterTheDelayOnceHoweverOftenAskedFor) {
  // The timing is 30 frames to load and 120 frames of countdown, that is 0.5 s and 2 s at 60
  // frames a second.
  game::SimulatedAdService ads(catalogue(), {30, 120});
  ads.requestInterstitial();
  ads.requestRewarded("unit");
  frames(ads, 10);
  ads.requestRewarded("unit");  // asked again while loading: no new wait
  // 10 + 19 = 29 frames, one short of the load. Had the second request started a new wait, the
  // video would be ready only at frame 40, and the check after one more frame would fail.
  frames(ads, 19);
  EXPECT_FALSE(ads.interstitialReady());
  EXPECT_TRUE(ads.takeEvents().empty());
  frames(ads, 1);
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_TRUE(ads.rewardedReady());
  EXPECT_EQ(types(ads.takeEvents()),
            (std::vector{AdEventType::kInterstitialLoaded, AdEventType::kRewardedLoaded}));
  ads.requestInterstitial();
  // Twice the load delay, so a second load would have had time to report itself.
  frames(ads, 60);
  EXPECT_TRUE(ads.takeEvents().empty()) << "a ready ad is not loaded again";
}

TEST(SimulatedAds, ARewardedCardPaysOnlyWhenClosedAfterItsCountdown) {
  struct Case {
    int watched;  // frames before the close
    std::vector<AdEventType> atClose;
  };
  // The two cases lie on either side of the 120-frame countdown. When the reward is due, it has to
  // come before the close event.
  const Case cases[] = {{119, {AdEventType::kRewardedClosed}},
                        {120, {AdEventType::kReward, AdEventType::kRewardedClosed}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched);
    game::SimulatedAdService ads(catalogue(), {30, 120});
    ads.requestRewarded("unit");
    frames(ads, 30);
    // Throws the loaded event away, so that the next check sees only what showing the video
    // brings.
    ads.takeEvents();
    ads.showRewarded();
    EXPECT_TRUE(ads.takesPointer());
    EXPECT_FALSE(ads.rewardedReady()) << "a shown video is used up";
    EXPECT_EQ(types(ads.takeEvents()),
              (std::vector{AdEventType::kRewardedOpened, AdEventType::kRewardedStarted}));
    frames(ads, c.watched);
    // The card takes this tap without closing. As no frame passes, the close that follows still
    // happens after exactly `watched` frames.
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
  // Draws into a new list on each call and turns it into text: a text command gives its words, an
  // image its name and its position cut to whole numbers. The order is the drawing order, so later
  // entries lie on top.
  const auto drawn = [&] {
    rt::DrawList list;
    ads.drawOverlay(list);
    std::vector<std::string> out;
    for (const rt::DrawCommand& c : list.commands())
      out.push_back(c.type == rt::DrawCommand::Type::kText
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
  // The interstitial is already up, so this call must neither replace it nor use up the loaded
  // video; the check after the close relies on that.
  ads.showRewarded();  // one card at a time
  EXPECT_EQ(drawn(), (std::vector<std::string>{"adBanner@0,1170", "adInterstitialCard@0,0",
                                               "adCloseButton@650,70"}));
  tapAt(ads, 650, 70);
  EXPECT_TRUE(ads.rewardedReady()) << "the video that could not show is still ready";
  ads.showRewarded();
  // 61 of the 120 frames leave 59, just under a second. The text counts up to whole seconds, so it
  // reads 1 and not 0.
  frames(ads, 61);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"adBanner@0,1170", "adRewardedCard@0,0",
                                               "adCloseButton@650,70", "Reward in 1"}));
  // 61 + 59 = 120: the countdown has just run out, and its text changes while the card stays up.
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

// Reads the bytes as they are, blanks and line ends included. A file that cannot be opened gives
// an empty string.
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
  // `env` comes first because the shell takes assignments before a command as its environment.
  // Paths are quoted to survive spaces, while `args` is left bare so that the shell splits it into
  // separate options. The dummy SDL drivers let it run without a display or a sound device.
  const std::string command = env + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                              std::string(SWEET_TEST_GAME_BINARY) + "' --headless --save-dir '" +
                              (dir.path() / "save").string() + "' " + args + " --script '" +
                              in.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  // Anything but a normal exit gives -1, which no exit status (0 to 255) can equal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

// Every line of the output has to be JSON: `parse` throws on any other text, so a stray message
// fails the calling test.
std::vector<nlohmann::json> dumps(const std::string& out) {
  std::vector<nlohmann::json> all;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) all.push_back(nlohmann::json::parse(line));
  return all;
}

// Gives the first active entity of the kind, or a JSON null. Calling `at` on that null throws, so
// a missing entity fails the test instead of passing unnoticed.
nlohmann::json entity(const nlohmann::json& dump, const std::string& kind) {
  for (const nlohmann::json& e : dump.at("entities"))
    if (e.at("kind") == kind && e.at("active")) return e;
  return nullptr;
}

}  // namespace

// A session of millions of frames answers hundreds of thousands of ad
// events: the scripted service counts them all but keeps only the latest.
TEST(AdScript, TheScriptedServiceCountsEveryCallAndKeepsTheLatest) {
  rt::ScriptedAdService ads;
  constexpr int kRequests = 100'000;
  for (int i = 0; i < kRequests; ++i) ads.requestRewarded("unit-" + std::to_string(i));
  ads.showInterstitial();
  EXPECT_EQ(ads.count("requestRewarded"), kRequests);
  EXPECT_EQ(ads.count("showInterstitial"), 1);
  const std::vector<std::string> latest = ads.calls();
  // Has to be an ASSERT, since `back` and `front` on an empty list would be undefined.
  ASSERT_EQ(latest.size(), rt::ScriptedAdService::kKeptCalls);
  EXPECT_EQ(latest.back(), "showInterstitial");
  // There are 100,001 calls in all. With K kept, the oldest is call 100,001 - K counted from 0,
  // and request number i asked for "unit-i"; hence the + 1.
  EXPECT_EQ(latest.front(), "requestRewarded unit-" +
                                std::to_string(kRequests - static_cast<int>(latest.size()) + 1));
  nlohmann::json described;
  ads.describe(described);
  EXPECT_EQ(described.at("calls").at("requestRewarded"), kRequests);
}

// `F ad EVENT` reaches the game just before frame F runs, so frame F's own
// per-frame step already grants the boost it pays for.
TEST(AdScript, AdLinesOfAHeadlessScriptReachTheGame) {
  TempDir dir;
  // The dumps show three moments: the video loaded, the video asked for but not yet paid, and the
  // frame the reward arrives in. The second is needed to show that the tap alone grants nothing.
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
  // The extra life lowers the count of tries by one, from 0 to -1, within the very frame of the
  // reward.
  EXPECT_EQ(d[2].at("globals").at("tries"), -1);
  EXPECT_EQ(entity(d[2], "extraLifeButton").at("fields").at("count"), 1);
  // The reward event raises this flag. It reads 0 here because the frame's own step has already
  // used it up, so the same reward cannot grant a second boost.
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
  // The last case shows that the variable's value counts, not just its presence: "0" leaves the
  // messages off.
  for (const Case& c : {Case{"", "", false}, Case{"--debug", "", true},
                        Case{"", "SWEET_DEBUG=1", true}, Case{"", "SWEET_DEBUG=0", false}}) {
    SCOPED_TRACE(std::string(c.args) + c.env);
    // A new folder for each case, so that no save file carries over from the run before.
    TempDir dir;
    const Result r = runGame(dir, std::string("--scene level11 ") + c.args, script, c.env);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "") << "nothing for the player";
    EXPECT_EQ(r.err, c.logged ? expected : "");
  }
}

// A session played with the simulated service, recorded, replays exactly
// with the scripted one: the service's events are in the record, at the
// game's frames, which stood still while the card was up.
TEST(AdScript, ASessionWithSimulatedAdsReplaysFromItsRecord) {
  TempDir dir;
  const std::filesystem::path record = dir.path() / "record.txt";
  const std::string play =
      "200 tap 600 1100\n"  // skip, with the video loaded at 180
      "230 tap 360 640\n"   // on the card: the game does not see it
      "520 tap 650 70\n"    // closed after its countdown: the reward
      "530 tap 360 300\n"
      "560 dump\n";
  // Only this run uses the simulated service. The frames in `play` are the run's, which go on
  // while the card is up; those in the record are the game's, which do not.
  const Result played = runGame(
      dir, "--scene level12 --seed 5 --ads simulated --record '" + record.string() + "'", play);
  ASSERT_EQ(played.code, 0) << played.err;
  const std::string recorded = slurp(record);
  EXPECT_NE(recorded.find("180 ad rewarded-loaded"), std::string::npos) << recorded;
  // The card came up after frame 200 and closed at the run's frame 520:
  // the game's next frame, 201, hears of it all.
  EXPECT_NE(recorded.find("201 ad rewarded-opened\n201 ad rewarded-started\n201 ad reward\n"),
            std::string::npos)
      << recorded;
  // The game missed the run's frames 201 to 519, which is 319 frames. So the run's 520 is the
  // game's 201, the tap at 530 lands on 211, and the dump at 560 matches the 241 used for the
  // replay.
  EXPECT_NE(recorded.find("211 tap 360 300"), std::string::npos) << recorded;
  EXPECT_EQ(recorded.find("230 tap"), std::string::npos) << "the card's taps are not the game's";
  // Without `--ads simulated` the only ad events are those in the record, so a lost or shifted
  // event would show up as a different end state.
  const Result replayed = runGame(dir, "--scene level12 --seed 5", recorded + "241 dump\n");
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  const nlohmann::json a = dumps(played.out).at(0), b = dumps(replayed.out).at(0);
  // Makes sure that the boost was really granted; otherwise two runs in which nothing happened
  // would also compare equal.
  EXPECT_EQ(entity(a, "skipButton").at("fields").at("count"), 1);
  EXPECT_EQ(a.at("globals"), b.at("globals"));
  EXPECT_EQ(entity(a, "skipButton"), entity(b, "skipButton"));
}
