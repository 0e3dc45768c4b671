#include "app/loop.h"

#include <iostream>
#include <utility>

#include "runtime/log.h"

namespace app {

Loop::Loop(session::Session& session, Backend& backend, const LoopOptions& options)
    : session_(session), backend_(backend), options_(options) {
  session_.outputs.dump = [](const std::string& line) { std::cout << line << std::endl; };
  session_.outputs.screenshot = [this](const rt::DrawList& frame, const std::string& path) {
    return backend_.screenshot(frame, path);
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
  }
  backend_.present(session_.drawn());
  over_ = finished();
  return !over_;
}

int Loop::run() {
  // The last frame is not followed by a wait: the game quits at once.
  while (tick()) backend_.waitForNextFrame();
  return failed_ ? 2 : 0;
}

}  // namespace app
