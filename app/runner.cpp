#include "runner.h"

#include <algorithm>
#include <iostream>
#include <ostream>
#include <utility>
#include <vector>

#include "game/dump.h"
#include "game/game.h"

namespace app {

namespace {

// While a full-screen ad is up the pointer is the ad's, and so is the back
// key. A finger keeps going where it went down, so the game never sees a
// release without its press, or the other way round.
class PointerRouter {
 public:
  explicit PointerRouter(rt::AdService& ads) : ads_(ads) {}
  rt::FrameInput route(rt::FrameInput input) {
    std::vector<rt::PointerEvent> toGame;
    for (const rt::PointerEvent& ev : input.pointer) {
      if (ev.action == rt::PointerAction::Press) {
        fingerDown_ = true;
        adHolds_ = ads_.takesPointer();
      }
      const bool toAd = fingerDown_ ? adHolds_ : ads_.takesPointer();
      if (ev.action == rt::PointerAction::Release) fingerDown_ = false;
      if (toAd)
        ads_.pointer(ev);
      else
        toGame.push_back(ev);
    }
    input.pointer = std::move(toGame);
    if (ads_.takesPointer()) input.back = false;
    return input;
  }

 private:
  rt::AdService& ads_;
  bool fingerDown_ = false;
  bool adHolds_ = false;
};

// A script's `ad` line goes to a service that follows scripts; any other
// service ignores it, and says so once.
void scriptAdEvent(rt::AdService& ads, const rt::ScriptLine& line, bool& warned) {
  const auto type = rt::adEventType(line.arg);
  if (!type) return;
  if (ads.followsScript()) {
    ads.scriptEvent(*type, line.code);
  } else if (!std::exchange(warned, true)) {
    std::cerr << "sweet-rings: script line " << line.lineNumber
              << ": 'ad' lines drive the ad service only in a run "
                 "without --ads; ignored\n";
  }
}

// The events as script lines, so a recorded session replays with the
// scripted service exactly as it was played with any other.
void recordAdEvents(std::ostream& out, std::int64_t frame, const rt::AdService& ads,
                    const std::vector<rt::AdEvent>& events) {
  for (const rt::AdEvent& e : events) {
    // The game ignores other services' events and loads without the mark.
    if (e.service != ads.id() || e.loaded != 1) continue;
    out << frame << " ad " << rt::adEventName(e.type);
    if (e.type == rt::AdEventType::RewardedFailed) out << ' ' << e.errorCode;
    out << '\n';
  }
}

}  // namespace

int run(game::Game& game, rt::SoundLog& sounds, Frontend& frontend, const RunOptions& options) {
  rt::World& world = game.world;
  rt::AdService& ads = world.ads();
  PointerRouter router(ads);
  bool warnedAdLines = false;
  bool adWasUp = false;
  std::optional<rt::ScriptReader> reader;
  if (options.script) reader.emplace(*options.script, options.scriptIsDriver);
  rt::DrawList drawn;
  rt::NullRenderer unseen;
  bool scriptFinger = false;
  std::string error;

  const auto finished = [&](std::int64_t done) {
    const bool scriptDone = !reader || reader->ended();
    if (options.interactive) return false;
    if (!reader && options.frames == 0) return done >= 1;
    return scriptDone && done >= options.frames;
  };

  // What the player did waits for the next logic frame, however many
  // display frames pass before one is due.
  rt::FrameInput live;
  for (std::int64_t done = 0; !finished(done);) {
    if (!frontend.pump(live)) break;
    const int due = frontend.framesDue();
    for (int i = 0; i < due && !finished(done); ++i) {
      const std::int64_t frame = world.frameNumber() + 1;
      rt::FrameInput input = std::exchange(live, rt::FrameInput{});
      std::vector<rt::ScriptLine> requests;
      rt::ScriptLine line;
      while (reader && reader->nextFor(frame, line, error)) {
        if (line.command == rt::ScriptLine::Command::Ad)
          scriptAdEvent(ads, line, warnedAdLines);
        else if (!rt::addInput(line, input, scriptFinger))
          requests.push_back(line);
      }
      if (!error.empty()) {
        std::cerr << "sweet-rings: " << error << '\n';
        return 2;
      }
      // Between frames: the service's time passes, it takes what is its
      // input, and its events reach the game just before the frame runs.
      ads.beginFrame();
      input = router.route(std::move(input));
      const std::vector<rt::AdEvent> events = ads.takeEvents();
      if (options.record) {
        recordAdEvents(*options.record, frame, ads, events);
        if (!input.empty()) rt::writeInput(*options.record, frame, input);
      }
      world.deliverAdEvents(events);
      // Only a frame that will be seen is recorded: the last of a window's
      // catch-up, or one a screenshot asks for. The others still run their
      // draw handlers (some rules of the game live there) into nothing.
      const bool shot = std::any_of(requests.begin(), requests.end(), [](const auto& r) {
        return r.command == rt::ScriptLine::Command::Screenshot;
      });
      if (shot || (frontend.showsFrames() && i == due - 1)) {
        drawn.clear();
        world.runFrame(input, drawn);
        ads.drawOverlay(drawn);
      } else {
        world.runFrame(input, unseen);
      }
      // A full-screen ad has the sound to itself; the game's comes back
      // after it unless the player switched it off.
      if (ads.takesPointer() != adWasUp) {
        adWasUp = !adWasUp;
        if (adWasUp)
          sounds.pauseAll();
        else if (game.g.audio == 0)
          sounds.resumeAll();
      }
      ++done;
      for (const rt::ScriptLine& r : requests) {
        if (r.command == rt::ScriptLine::Command::Dump) {
          std::cout << game::dumpFrame(game, sounds.startedThisFrame(), world.message()).dump()
                    << std::endl;
        } else if (r.command == rt::ScriptLine::Command::Screenshot) {
          if (!frontend.screenshot(drawn, r.arg))
            std::cerr << "sweet-rings: could not write screenshot " << r.arg << '\n';
        }
      }
    }
    frontend.present(drawn);
  }
  if (options.record) options.record->flush();
  return 0;
}

}  // namespace app
