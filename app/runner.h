// Runs the game frame by frame: in a window, or headless as fast as it can,
// fed by a script and answering its dump and screenshot requests.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "runtime/draw_list.h"
#include "runtime/input.h"
#include "runtime/script.h"
#include "runtime/sound_log.h"

namespace game {
class Game;
}

namespace app {

// What the runner needs from the platform for one run.
struct Frontend {
  virtual ~Frontend() = default;
  // Adds what the player did since the last call; false when the window closed.
  virtual bool pump(rt::FrameInput& /*into*/) { return true; }
  // Shows the last frame; in a window this also waits for the next frame.
  virtual void present(const rt::DrawList& /*frame*/) {}
  // How many logic frames are due now (1 when running as fast as possible).
  virtual int framesDue() { return 1; }
  // A window shows frames; headless, only screenshots need a picture.
  virtual bool showsFrames() const { return true; }
  virtual bool screenshot(const rt::DrawList& frame, const std::string& path) = 0;
};

struct RunOptions {
  std::int64_t frames = 0;         // run at least this many frames; 0: until the script ends
  std::istream* script = nullptr;  // nullptr: no script
  bool scriptIsDriver = false;     // stdin: answer each dump before reading on
  std::ostream* record = nullptr;  // nullptr: no recording
  bool interactive = false;        // a window: run until it closes
};

// Returns the process exit code: 0, or 2 for a script that does not parse.
int run(game::Game& game, rt::SoundLog& sounds, Frontend& frontend, const RunOptions& options);

}  // namespace app
