#include "app/loop.h"

#include <cerrno>
#include <iostream>
#include <utility>

#include "runtime/file_layer.h"
#include "runtime/log.h"

namespace app {

Loop::Loop(session::Session& session, Backend& backend, const LoopOptions& options)
    : session_(session), backend_(backend), options_(options) {
  // An output that cannot be written ends a run that is not interactive: a
  // driver or a script that wants it must not go on as if it had it.
  session_.outputs.dump = [this](const std::string& line) {
    std::cout << line << std::endl;
    if (!std::cout && !std::exchange(outputFailed_, true)) {
      rt::logError("sweet-rings: cannot write the dumps to standard output: " +
                   rt::describeError(errno));
    }
  };
  session_.outputs.screenshot = [this](const rt::DrawList& frame, const std::string& path) {
    const bool written = backend_.screenshot(frame, path);
    if (!written) outputFailed_ = true;  // the session says which
    return written;
  };
  backend_.onFocusChange([this](bool focused) { session_.focusChanged(focused); });
}

bool Loop::finished() {
  if (options_.interactive) return false;
  const std::int64_t done = session_.frames();
  if (!options_.scripted && options_.frames == 0) return done >= 1;
  return session_.scriptEnded() && done >= options_.frames;
}

bool Loop::tick() {
  if (over_ || (over_ = finished())) return false;
  if (!backend_.pump(live_)) return !(over_ = true);
  const int due = backend_.framesDue();
  for (int i = 0; i < due && !finished(); ++i) {
    if (!session_.step(std::exchange(live_, rt::FrameInput{}),
                       backend_.showsFrames() && i == due - 1)) {
      rt::logError("sweet-rings: " + session_.error());
      failed_ = true;
      return !(over_ = true);
    }
    // A driven run stops where it lost an output; a player's window or
    // page plays on, the loss said, and run() still ends with 1.
    if (outputFailed_ && !options_.interactive) return !(over_ = true);
  }
  backend_.present(session_.drawn());
  over_ = finished();
  return !over_;
}

int Loop::run() {
  // The last frame is not followed by a wait: the game quits at once.
  while (tick()) backend_.waitForNextFrame();
  if (failed_) return 2;
  return outputFailed_ ? 1 : 0;
}

}  // namespace app
