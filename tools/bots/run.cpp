/*
 * Drives one session from its first frame to an ending, then can prove the run repeatable. Each
 * turn of the loop in playRun reads the screen as a Sight, lets the Finger and perhaps Chaos make
 * the input, and steps the session; the rules are checked on the state after the step. Sights also
 * feed the counters that tell a win, a loss or a lock-up. Recording has to start before the first
 * step, because replay feeds that text to a second session and compares the two final dumps.
 */
#include "run.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "ads/simulated_ad_service.h"
#include "art/catalogue.h"
#include "chaos.h"
#include "checks.h"
#include "runtime/headless/headless_audio.h"
#include "session/record_header.h"
#include "session/session.h"
#include "view.h"

namespace bots {

namespace {

namespace fs = std::filesystem;

// The facts are checked after every step, the whole dump only at multiples of this and once more
// at the end.
constexpr std::int64_t kDumpEvery = 256;

const art::Catalogue& catalogue() {
  // Built on the first call, which the language makes safe between threads; all later runs share
  // the one const object.
  static const art::Catalogue kCatalogue;
  return kCatalogue;
}

// Progress of its own for every run, so runs on many threads never share it.
class SaveFolder {
 public:
  SaveFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps two programs apart, the counter two runs of one program. A folder left
    // by an earlier process with the same id is emptied first, so a run never starts from old
    // progress.
    path_ = fs::temp_directory_path() /
            ("sweet-bots-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~SaveFolder() {
    // The error code form does not throw on a failed removal; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::unique_ptr<rt::AdService> makeAds(const RunSetup& setup) {
  switch (setup.ads) {
    case Ads::kSimulated:
      return std::make_unique<game::SimulatedAdService>(
          catalogue(), game::SimulatedAdTiming{setup.adLoadFrames, setup.adVideoFrames});
    case Ads::kScripted:
      return std::make_unique<rt::ScriptedAdService>();
    case Ads::kNone:
      break;
  }
  return std::make_unique<rt::NoAdService>();
}

// What a person would notice change on the screen, in one number.
std::uint64_t fingerprint(const Sight& s) {
  // Each value goes in by xor and multiply, so its position counts as well as its size. Only
  // equality with the previous frame's number matters. The score is doubled to keep half points:
  // 3.5 goes in as 7.
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::int64_t v) {
    h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
  };
  for (std::int64_t v :
       {std::int64_t{s.visit}, static_cast<std::int64_t>(s.score * 2), std::int64_t{s.tries},
        std::int64_t{s.pieceCode ? game::codeNumber(*s.pieceCode) : -1},
        std::int64_t{s.pieceWaiting}, static_cast<std::int64_t>(s.paused),
        std::int64_t{s.pauseMenu}, std::int64_t{s.gameOverMenu}, std::int64_t{s.levelCompletedMenu},
        std::int64_t{s.message}, std::int64_t{s.frozenCircle},
        static_cast<std::int64_t>(s.goalReached), std::int64_t{s.rewardWaiting},
        std::int64_t{s.boardBusy}})
    mix(v);
  for (int n = 1; n <= 6; ++n) mix(s.circles[n].count);
  return h;
}

// A dump without the ad service's account of itself and without the run's
// clock: the live service and the scripted one that replays it describe
// themselves differently, and a card that held the game kept the run's
// frames going while the game's waited.
nlohmann::json comparable(const std::string& dump) {
  nlohmann::json d = nlohmann::json::parse(dump);
  d.erase("frame");
  for (nlohmann::json& e : d["entities"])
    if (e["fields"].contains("service")) e["fields"].erase("service");
  return d;
}

// Empty when the two are equal, else only the first step of the JSON patch from want to got. A
// path found on one side only prints "nothing" for the other.
std::string firstDifference(const nlohmann::json& want, const nlohmann::json& got) {
  const nlohmann::json patch = nlohmann::json::diff(want, got);
  if (patch.empty()) return {};
  const nlohmann::json& op = patch.front();
  const nlohmann::json::json_pointer at(op.at("path").get<std::string>());
  return op.at("op").get<std::string>() + " at " + at.to_string() + ": played " +
         (want.contains(at) ? want.at(at).dump() : "nothing") + ", replayed " +
         (got.contains(at) ? got.at(at).dump() : "nothing");
}

// Plays the record again with the scripted service, frame for frame.
void replay(const RunSetup& setup, std::int64_t frames, const std::string& finalDump,
            RunResult& r) {
  // Declared before the session, the folder, audio and ads are destroyed after it. playRun keeps
  // the same order.
  SaveFolder save;
  rt::HeadlessAudio audio;
  rt::ScriptedAdService ads;
  session::Session again(catalogue(), audio, ads, setup.seed);
  again.startApp(save.path());
  again.enter(setup.scene);
  std::istringstream script(r.record);
  again.readScript(script, false);
  // Counts the session's own frames, as the caller passes view.frames() and not RunResult::frames.
  while (again.frames() < frames) {
    if (!again.step()) {
      r.replayMatches = false;
      r.replayDifference = again.error();
      return;
    }
  }
  r.replayDifference = firstDifference(comparable(finalDump), comparable(View(again).dump()));
  r.replayMatches = r.replayDifference.empty();
}

}  // namespace

const char* endingName(Ending e) {
  switch (e) {
    case Ending::kWon:
      return "won";
    case Ending::kLost:
      return "lost";
    case Ending::kWentHome:
      return "went home";
    case Ending::kOutOfFrames:
      return "out of frames";
    case Ending::kSoftLock:
      return "soft-lock";
    case Ending::kBroken:
      return "a rule broke";
  }
  return "?";
}

RunResult playRun(const RunSetup& setup) {
  RunResult r;
  SaveFolder save;
  rt::HeadlessAudio audio;
  const std::unique_ptr<rt::AdService> ads = makeAds(setup);
  session::Session session(catalogue(), audio, *ads, setup.seed);
  session.startApp(save.path());
  if (!session.enter(setup.scene)) {
    // Reported as a soft-lock with no frames run and an empty record, so a caller that looks for
    // soft-locks notices a wrong scene name.
    r.softLock = "no scene " + setup.scene;
    r.ending = Ending::kSoftLock;
    return r;
  }
  std::ostringstream record;
  if (setup.replay) {
    // The header is the record's first line. Recording starts after enter because replay too
    // enters the scene before it reads the script.
    record << session::recordHeader(setup.seed, setup.scene) << '\n';
    session.recordTo(record);
  }
  const View view(session);
  // The name's hash gives players with the same seed different draws. std::hash may differ between
  // standard libraries, so the same setup need not play alike on another one.
  Rng rng(setup.seed * 0x9E3779B97F4A7C15ull + std::hash<std::string>{}(setup.player));
  const std::unique_ptr<Player> player = makePlayer(setup.player);
  Finger finger(*player, setup.boosts, rng);
  std::optional<Chaos> chaos;
  if (setup.chaos) chaos.emplace(rng, dynamic_cast<rt::ScriptedAdService*>(ads.get()));
  Checks checks;

  int visit = -1;
  std::int64_t limit = setup.frames;
  int lastTries = 0, leftBeforeReset = 0;
  std::int64_t visitFrames = 0, visitPlay = 0, stillFor = 0, cardFor = 0, cardGone = 0;
  std::uint64_t still = 0;
  for (;;) {
    const Sight s = view.see();
    // A run ends a frame after any card has gone, when the sound it held is
    // the game's again, so its replay ends where it did.
    cardGone = s.card ? 0 : cardGone + 1;
    // With a limit of 1000 and a card up until frame 1004, the sight at 1005 makes cardGone 1 and
    // the one at 1006 makes it 2, which ends the run.
    if (r.frames >= limit && cardGone > 1) break;
    if (r.ending == Ending::kBroken) {  // only a card still up is seen out
      if (!session.step(finger.act(s))) break;
      ++r.frames;
      continue;
    }
    if (!s.inLevel && !s.card) {
      r.ending = Ending::kWentHome;
      break;
    }
    // Taken only inside a level, so the last level's score survives the way home.
    if (s.inLevel) r.score = s.score;
    if (!setup.chaos && levelOver(s)) {
      r.ending = s.levelCompletedMenu ? Ending::kWon : Ending::kLost;
      break;
    }
    if (s.visit != visit) {
      visit = s.visit;
      visitFrames = visitPlay = 0;
      ++r.levelsPlayed;
    }
    // A completion gives every try back: what was left just before it
    // tells how close the call was.
    if (s.inLevel && s.tries == 0 && lastTries > 0) leftBeforeReset = s.tryNumber - lastTries;
    lastTries = s.tries;
    if (r.framesToGoal < 0 && s.goalReached != game::LevelFinish::kPlaying) {
      r.framesToGoal = visitPlay;
      r.triesLeftAtGoal = leftBeforeReset;
    }
    // Nothing a person could see changes although they want to play on.
    const std::uint64_t print = fingerprint(s);
    // A card restarts this count and has its own, so a long video is not taken for a frozen board.
    stillFor = print == still && !s.card ? stillFor + 1 : 0;
    still = print;
    cardFor = s.card ? cardFor + 1 : 0;
    if (stillFor > kStillFrames || cardFor > kStillFrames || visitFrames > kLongestVisit) {
      r.ending = Ending::kSoftLock;
      r.softLock = std::string(visitFrames > kLongestVisit ? "a visit that never ends"
                               : cardFor > kStillFrames    ? "an ad card that never closes"
                                                           : "nothing changes") +
                   " in " + s.scene + " at frame " + std::to_string(view.frames());
      break;
    }

    rt::FrameInput in = finger.act(s);
    if (chaos) chaos->disturb(s, in);
    if (!session.step(in)) break;
    // Counted after the step, so a step the session refuses is not included.
    ++r.frames;
    ++visitFrames;
    if (!s.card) {
      ++r.playFrames;
      ++visitPlay;
    }
    if (setup.check && r.ending != Ending::kBroken) {
      checks.frame(view.facts());
      if (r.frames % kDumpEvery == 0) checks.dump(view.frames(), view.dump());
      if (setup.stopAtBreak && checks.breaks() > 0) {
        r.ending = Ending::kBroken;
        // Makes the limit test true from the next turn on; only a card still up, or just gone,
        // keeps the loop running.
        limit = r.frames;
      }
    }
  }
  const std::string finalDump = view.dump();
  // Checks the end state even when the frame count is no multiple of kDumpEvery. A break found
  // here raises the count but leaves the ending as it was, so callers should look at breaks too.
  if (setup.check) checks.dump(view.frames(), finalDump);
  r.boosts = finger.boosts();
  r.choices = finger.choices();
  r.thinkSeconds = finger.thinkSeconds();
  r.breaks = checks.breaks();
  r.firstBreaks = checks.first();
  r.breaksByRule = checks.byRule();
  if (setup.replay) {
    // Has to be filled before the call, since replay reads its script from r.record.
    r.record = record.str();
    replay(setup, view.frames(), finalDump, r);
  }
  return r;
}

}  // namespace bots
