#include "session/session.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_settings.h"
#include "ads/simulated_ad_service.h"
#include "game/dump.h"
#include "runtime/log.h"
#include "session/record_header.h"
#include "shell/front_scenes.h"
#include "shell/kinds.h"
#include "shell/progress_store.h"
#include "shell/scenes.h"
#include "shell/sound_table.h"

namespace session {

// While a full-screen ad is up the pointer is the ad's, and so is the back
// key. A finger keeps going where it went down, so the game never sees a
// release without its press, or the other way round.
class Session::PointerRouter {
 public:
  explicit PointerRouter(rt::AdService& ads) : ads_(ads) {}
  rt::FrameInput route(rt::FrameInput input) {
    std::vector<rt::PointerEvent> toGame;
    for (const rt::PointerEvent& ev : input.pointer) {
      if (ev.action == rt::PointerAction::kPress) {
        fingerDown_ = true;
        adHolds_ = ads_.takesPointer();
      }
      const bool toAd = fingerDown_ ? adHolds_ : ads_.takesPointer();
      if (ev.action == rt::PointerAction::kRelease) fingerDown_ = false;
      if (toAd)
        ads_.pointer(ev);
      else
        toGame.push_back(ev);
    }
    input.pointer = std::move(toGame);
    if (input.back && ads_.takesPointer()) {
      input.back = false;
      ads_.back();
    }
    return input;
  }

 private:
  rt::AdService& ads_;
  bool fingerDown_ = false;
  bool adHolds_ = false;
};

namespace {

// The events as script lines, so a recorded session replays with the
// scripted service exactly as it was played with any other.
void recordAdEvents(std::ostream& out, std::int64_t frame, const rt::AdService& ads,
                    const std::vector<rt::AdEvent>& events) {
  for (const rt::AdEvent& e : events) {
    // The game ignores other services' events and loads without the mark.
    if (e.service != ads.id() || e.loaded != 1) continue;
    out << frame << " ad " << rt::adEventName(e.type);
    if (rt::adEventInfo(e.type).takesCode) out << ' ' << e.errorCode;
    out << '\n';
  }
}

bool asksForScreenshot(const std::vector<rt::ScriptLine>& requests) {
  return std::any_of(requests.begin(), requests.end(), [](const rt::ScriptLine& r) {
    return r.command == rt::ScriptLine::Command::kScreenshot;
  });
}

}  // namespace

Session::Session(const rt::ImageCatalogue& catalogue, rt::Audio& audio, rt::AdService& ads,
                 std::uint64_t seed)
    : sounds_(audio),
      world_(catalogue, sounds_, seed),
      game_(world_, game::internKinds(world_)),
      ads_(ads),
      router_(std::make_unique<PointerRouter>(ads)) {
  game_.sound.serve(game::soundTable(game_));
  game::registerScenes(game_);
  world_.setAdService(ads_);
}

Session::~Session() = default;

void Session::startApp(const std::filesystem::path& saveDir, std::function<void()> saved) {
  game_.saveDir = saveDir;
  game_.progress =
      std::make_shared<game::ProgressStore>(saveDir, game::ProgressStore::Log{}, std::move(saved));
  game::startApp(game_);
}

bool Session::enter(const std::string& scene) {
  if (!world_.hasScene(scene)) return false;
  world_.gotoScene(scene);
  return true;
}

void Session::readScript(std::istream& in, bool driver) {
  script_.emplace(in, driver);
  script_->checkFirstLine = refuseRecordOfAnotherGame;
}

void Session::recordTo(std::ostream& out) { record_ = &out; }

bool Session::scriptEnded() { return !script_ || script_->ended(); }

rt::FrameInput Session::readScriptLines(std::int64_t frame, rt::FrameInput input,
                                        std::vector<rt::ScriptLine>& requests) {
  rt::ScriptLine line;
  while (script_ && script_->nextFor(frame, line, error_)) {
    if (line.command != rt::ScriptLine::Command::kAd) {
      if (!rt::addInput(line, input, scriptFinger_)) requests.push_back(line);
      continue;
    }
    // A script's `ad` line goes to a service that follows scripts; any
    // other service ignores it, and says so once.
    const auto type = rt::adEventType(line.arg);
    if (!type) continue;
    if (ads_.followsScript()) {
      ads_.scriptEvent(*type, line.code);
    } else if (!std::exchange(warnedAdLines_, true)) {
      rt::logError("sweet-rings: script line " + std::to_string(line.lineNumber) +
                   ": 'ad' lines drive the ad service only in a run without --ads; ignored");
    }
  }
  return input;
}

bool Session::step(rt::FrameInput live, bool shown) {
  std::vector<rt::ScriptLine> requests;
  rt::FrameInput input = readScriptLines(frames_ + 1, std::move(live), requests);
  if (!error_.empty()) return false;
  ++frames_;

  // Between frames: the service's time passes, it takes what is its input,
  // and its events reach the game just before the game's frame runs.
  ads_.beginFrame();
  input = router_->route(std::move(input));
  // A trip to the background in a script is the same as in a window, where
  // the backend has told the session at once already.
  if (input.background) focused_ = false;
  if (input.foreground) focused_ = true;
  for (rt::AdEvent& e : ads_.takeEvents()) heldEvents_.push_back(std::move(e));
  const bool record = shown || asksForScreenshot(requests);
  if (held()) {
    for (const rt::PointerEvent& ev : input.pointer) heldInput_.pointer.push_back(ev);
    heldInput_.background = heldInput_.background || input.background;
    heldInput_.foreground = heldInput_.foreground || input.foreground;
    showHeldFrame(record);
  } else {
    runGameFrame(std::move(input), record);
  }
  handOverSound();
  writeDumpsAndScreenshots(requests);
  return true;
}

void Session::runGameFrame(rt::FrameInput input, bool record) {
  if (!heldInput_.empty()) {
    input.pointer.insert(input.pointer.begin(), heldInput_.pointer.begin(),
                         heldInput_.pointer.end());
    input.background = input.background || heldInput_.background;
    input.foreground = input.foreground || heldInput_.foreground;
    heldInput_ = {};
  }
  const std::vector<rt::AdEvent> events = std::exchange(heldEvents_, {});
  const std::int64_t frame = world_.frameNumber() + 1;
  if (record_) {
    recordAdEvents(*record_, frame, ads_, events);
    if (!input.empty()) rt::writeInput(*record_, frame, input);
  }
  world_.deliverAdEvents(events);

  // Only a frame that will be seen is drawn and recorded. A card
  // may come up after any frame, so a service that shows cards keeps every
  // frame of the game to show behind it.
  if (record || ads_.showsCards()) {
    drawn_.clear();
    world_.runFrame(input, drawn_);
    gameDrawn_ = drawn_.mark();
    ads_.drawOverlay(drawn_);
  } else {
    world_.runFrame(input, unseen_);
  }
}

// The game stands still behind the card: its last frame, with the card over it.
void Session::showHeldFrame(bool record) {
  sounds_.beginFrame();  // a frame of the run passes for the sound, not for the game
  if (!record) return;
  drawn_.rewind(gameDrawn_);
  ads_.drawOverlay(drawn_);
}

void Session::focusChanged(bool focused) {
  focused_ = focused;
  handOverSound();
}

// The one rule for the game's sound: held while the app is away or a
// full-screen ad has the sound to itself; when neither holds any more, it
// comes back unless the player switched it off.
void Session::handOverSound() {
  adUp_ = ads_.takesPointer();
  const bool held = !focused_ || adUp_;
  if (held == soundHeld_) return;
  soundHeld_ = held;
  if (held)
    sounds_.pauseAll();
  else if (game_.g.audio == game::SoundSwitch::kOn)
    sounds_.resumeAll();
}

void Session::writeDumpsAndScreenshots(const std::vector<rt::ScriptLine>& requests) {
  for (const rt::ScriptLine& r : requests) {
    if (r.command == rt::ScriptLine::Command::kDump) {
      if (outputs.dump)
        outputs.dump(
            game::dumpFrame(game_, frames_, sounds_.startedThisFrame(), world_.message()).dump());
    } else if (r.command == rt::ScriptLine::Command::kScreenshot) {
      if (!outputs.screenshot || !outputs.screenshot(drawn_, r.arg))
        rt::logError("sweet-rings: could not write screenshot " + r.arg);
    }
  }
}

std::unique_ptr<rt::AdService> makeAdService(const std::string& mode, bool scripted,
                                             const rt::ImageCatalogue& catalogue,
                                             const std::filesystem::path& saveDir) {
  if (mode == "none") return std::make_unique<rt::NoAdService>();
  if (mode.empty() && scripted) return std::make_unique<rt::ScriptedAdService>();
  return std::make_unique<game::SimulatedAdService>(catalogue,
                                                    game::loadSimulatedAdTiming(saveDir));
}

bool isScene(const std::string& name) {
  const std::vector<std::string> names = game::sceneNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace session
