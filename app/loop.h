// The frame loop: a session driven by a backend. One tick is one display
// frame: what the player did, the logic frames now due (one at a time
// through the session's step), and the last of them shown. The desktop calls
// run(), which sleeps between ticks; a browser calls tick() from its
// animation frame.
#pragma once

#include <cstdint>

#include "app/backend.h"
#include "session/session.h"

namespace app {

struct LoopOptions {
  std::int64_t frames = 0;   // run at least this many frames; 0: until the script ends
  bool interactive = false;  // a window with no frame count: run until it closes
  bool scripted = false;     // a script feeds the run
};

class Loop {
 public:
  Loop(session::Session& session, Backend& backend, const LoopOptions& options);

  // One display frame; false once the run is over (the window closed, the
  // script and the frames ran out, or a script line did not parse).
  bool tick();
  // Ticks until the run is over, waiting for each next frame; the exit code:
  // 0, 2 for a script line that does not parse, 1 for a dump or screenshot
  // that could not be written (a run that is not interactive stops there).
  int run();

 private:
  bool finished();
  session::Session& session_;
  Backend& backend_;
  LoopOptions options_;
  // What the player did waits for the next logic frame, however many
  // display frames pass before one is due.
  rt::FrameInput live_;
  bool over_ = false;
  bool failed_ = false;
  bool outputFailed_ = false;
};

}  // namespace app
