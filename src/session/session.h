// A running game, advanced by exactly one logic frame at a time.
//
// The session assembles the world, the game and its sound log once, and
// step() runs one frame from beginning to end: the script's lines for that
// frame, what the player did, the ad service's time and events, the frame
// itself, the sound hand-over to a full-screen ad, then the frame's dumps
// and screenshots.
//
// While a full-screen ad is up the game is held, as a phone pauses an app
// under one: the run's frames go on (the ad's countdown, the script's
// clock), the game's do not (no frames, no timers). What was meant for the
// game meanwhile (the service's events, a finger lifted that went down
// before the ad, a trip to the background) reaches it, in order, in its
// next frame. So the run's frames() can run ahead of the world's
// frameNumber(); dumps give the run's frame, a record the game's, so it
// replays exactly with a service that puts nothing over the game. Every driver calls the same step:
// the window loop, the headless runner, the browser, the tests, the benchmarks and the bots. It
// knows no backend: the audio and the ad service are handed to it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "runtime/ad_service.h"
#include "runtime/draw_list.h"
#include "runtime/input.h"
#include "runtime/platform.h"
#include "runtime/script.h"
#include "runtime/sound_log.h"
#include "runtime/world.h"

namespace session {

// Where a frame's dumps and screenshots go; unset, they go nowhere.
struct Outputs {
  std::function<void(const std::string& line)> dump;
  // False when the picture could not be written.
  std::function<bool(const rt::DrawList& frame, const std::string& path)> screenshot;
};

class Session {
 public:
  Session(const rt::ImageCatalogue& catalogue, rt::Audio& audio, rt::AdService& ads,
          std::uint64_t seed);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // --- before the first frame ---
  // The entities that live for the whole run, made before the first scene,
  // with progress kept in `saveDir`. `saved` is told after progress reached
  // the save file: a platform whose files live in memory until copied (a
  // browser) copies them then.
  void startApp(const std::filesystem::path& saveDir, std::function<void()> saved = {});
  // The first scene; false when there is no scene of that name.
  bool enter(const std::string& scene);
  // Input and requests, one line per event, read lazily as the frames come;
  // `driver`: a program on the other end waits for each dump's answer.
  void readScript(std::istream& in, bool driver);
  // Writes what reached the game (input and the service's events) as script
  // lines, so the session replays exactly.
  void recordTo(std::ostream& out);
  Outputs outputs;

  // --- the frame ---
  // Runs one logic frame with `live` (what the player did since the last
  // frame) added to the script's input for it. `shown`: the frame will be on
  // screen, so its drawing is recorded into drawn(); a frame a screenshot
  // asks for is recorded anyway, others draw into nothing. False when the
  // script has a line that does not parse: error() says which.
  bool step(rt::FrameInput live = {}, bool shown = false);
  // The run's frames so far; the next step is frame frames() + 1.
  std::int64_t frames() const { return frames_; }
  // A full-screen ad holds the game: its frames wait.
  bool held() const { return ads_.takesPointer(); }
  // No script, or every line of it read.
  bool scriptEnded();
  const std::string& error() const { return error_; }
  // The last frame recorded for the screen, with the ad service's overlay.
  const rt::DrawList& drawn() const { return drawn_; }

  // The app went to the background (false) or came back. Away, every sound
  // pauses at once; back, a game with its sound on plays again, unless a
  // full-screen ad still holds the sound.
  void focusChanged(bool focused);

  game::Game& game() { return game_; }
  rt::World& world() { return world_; }
  rt::SoundLog& sounds() { return sounds_; }
  rt::AdService& ads() { return ads_; }

 private:
  class PointerRouter;
  rt::FrameInput readScriptLines(std::int64_t frame, rt::FrameInput input,
                                 std::vector<rt::ScriptLine>& requests);
  void runGameFrame(rt::FrameInput input, bool record);
  void showHeldFrame(bool record);
  void handOverSound();
  // The frame's dumps and screenshots the script asked for.
  void writeDumpsAndScreenshots(const std::vector<rt::ScriptLine>& requests);

  rt::SoundLog sounds_;
  rt::World world_;
  game::Game game_;
  rt::AdService& ads_;
  std::unique_ptr<PointerRouter> router_;
  std::optional<rt::ScriptReader> script_;
  std::ostream* record_ = nullptr;
  bool scriptFinger_ = false;
  bool warnedAdLines_ = false;
  bool focused_ = true;
  bool adUp_ = false;
  bool soundHeld_ = false;
  std::int64_t frames_ = 0;
  // Kept for the game's next frame while an ad holds it.
  rt::FrameInput heldInput_;
  std::vector<rt::AdEvent> heldEvents_;
  std::string error_;
  rt::DrawList drawn_;            // the game's last recorded frame, then the ad service's overlay
  rt::DrawList::Mark gameDrawn_;  // where in drawn_ the game's frame ends
  rt::NullRenderer unseen_;
};

// The ad service of a run by its mode: "none" never loads an ad,
// "simulated" shows its own cards; "" is the service that follows a script's
// `ad` lines when `scripted` (a headless or scripted run, so a recorded
// session replays exactly), else the simulated one.
std::unique_ptr<rt::AdService> makeAdService(const std::string& mode, bool scripted,
                                             const rt::ImageCatalogue& catalogue,
                                             const std::filesystem::path& saveDir);

// Whether the game has a scene of that name, known without making a game, so
// a wrong name is said before any window or sound device opens.
bool isScene(const std::string& name);

}  // namespace session
