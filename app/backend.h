// What a run needs from the platform it runs on: the sound, the player's
// input, the pace of the frames, the screen and screenshots. Two backends:
// a window with sound, and headless.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/draw_list.h"
#include "runtime/input.h"
#include "runtime/platform.h"

namespace app {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual rt::Audio& audio() = 0;
  // Adds what the player did since the last call; false when the window closed.
  virtual bool pump(rt::FrameInput& /*into*/) { return true; }
  // How many logic frames are due now (1 when running as fast as possible).
  virtual int framesDue() { return 1; }
  // A window shows frames; headless, only screenshots need a picture.
  virtual bool showsFrames() const { return false; }
  virtual void present(const rt::DrawList& /*frame*/) {}
  // Until the next logic frame is due: a window sleeps, headless runs on.
  virtual void waitForNextFrame() {}
  virtual bool screenshot(const rt::DrawList& frame, const std::string& path) = 0;
  // Told at once when the app goes to the background (false) and comes back.
  virtual void onFocusChange(std::function<void(bool focused)> /*handler*/) {}
};

// A window with sound, of that size in screen units (0: one that fits the
// desktop); nullptr when no window can be opened.
std::unique_ptr<Backend> makeWindowBackend(const std::string& assetDir, int width = 0,
                                           int height = 0);
// No window, no audio device, as fast as it can.
std::unique_ptr<Backend> makeHeadlessBackend(const std::string& assetDir);

// The app's own storage folder, where progress is kept.
std::filesystem::path defaultSaveDir();

}  // namespace app
