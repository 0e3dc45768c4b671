/*
 * Supplies the two backends a run can use, with a factory for each, and the default save folder.
 * In the window backend pump() takes the input and then reads the clock, and framesDue() and
 * waitForNextFrame() both answer from that one reading, so pump() comes first in each round. Both
 * backends take screenshots through an offscreen renderer made at the first request and kept for
 * later ones.
 */
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/asset_sources.h"
#include "app/backend.h"
#include "app/frame_pacer.h"
#include "art/asset_files.h"
#include "art/catalogue.h"
#include "runtime/headless/headless_audio.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/window.h"

namespace app {

rt::sdl::AssetSources assetSources(const std::string& dir, bool windowIcon) {
  rt::sdl::AssetSources sources{
      dir, {}, windowIcon ? art::iconFile(art::kWindowIconSize) : "", art::imageSets()};
  for (const art::FontInfo& f : art::fonts()) sources.fonts.push_back({f.name, f.file, f.size});
  return sources;
}

namespace {

// Seconds on the system's steady clock, for the frame pacer.
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// No window, no audio device, as fast as it can. SDL is started only for a
// screenshot, which goes through an offscreen software renderer.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::string assetDir) : assetDir_(std::move(assetDir)) {}
  rt::Audio& audio() override { return audio_; }

  bool screenshot(const rt::DrawList& frame, const std::string& path) override {
    if (!offscreen_) {
      // SDL picks its drivers when it starts, so both hints must be set before the Platform is
      // made. Override priority lets them win over driver names set in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      sdl_ = std::make_unique<rt::sdl::Platform>();
      offscreen_ = std::make_unique<rt::sdl::Offscreen>(assetSources(assetDir_, false));
    }
    return offscreen_->ok() && offscreen_->savePng(frame, path);
  }

 private:
  std::string assetDir_;
  rt::HeadlessAudio audio_;
  std::unique_ptr<rt::sdl::Platform> sdl_;
  std::unique_ptr<rt::sdl::Offscreen> offscreen_;
};

// A window and sound. Logic runs at a fixed 60 frames per second whatever
// the display's rate; between display frames the loop sleeps until the next
// logic frame is due instead of trusting vsync to block.
class WindowBackend : public Backend {
 public:
  // Members are built in declared order: sdl_ first, so SDL is up before the window and audio
  // open, and pacer_ last, so the time spent opening them is not counted as frames due.
  WindowBackend(const std::string& assetDir, const rt::sdl::WindowOptions& options)
      : assets_(assetSources(assetDir, true)),
        window_(assets_, options),
        audio_(assetDir),
        pacer_(steadySeconds()) {}
  bool ok() const { return window_.ok(); }
  rt::Audio& audio() override { return audio_; }
  void onFocusChange(std::function<void(bool)> handler) override {
    window_.onFocusChange(std::move(handler));
  }

  bool pump(rt::FrameInput& into) override {
    if (!window_.pump(into)) return false;
    pacer_.advance(steadySeconds());
    return true;
  }
  int framesDue() override { return pacer_.framesDue(); }
  bool showsFrames() const override { return true; }
  void present(const rt::DrawList& frame) override { window_.present(frame); }
  void waitForNextFrame() override {
    // The wait is reckoned from the clock reading in the last pump(). Sleeping too long loses no
    // count by itself: the next pump() measures the time that really passed, up to the pacer's
    // catch-up cap.
    const double wait = pacer_.secondsUntilNextFrame();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  bool screenshot(const rt::DrawList& frame, const std::string& path) override {
    if (!offscreen_) offscreen_ = std::make_unique<rt::sdl::Offscreen>(assets_);
    return offscreen_->ok() && offscreen_->savePng(frame, path);
  }

 private:
  rt::sdl::Platform sdl_;
  rt::sdl::AssetSources assets_;
  rt::sdl::Window window_;
  rt::sdl::SdlAudio audio_;
  std::unique_ptr<rt::sdl::Offscreen> offscreen_;
  FramePacer pacer_;
};

}  // namespace

std::filesystem::path defaultSaveDir() {
  char* path = SDL_GetPrefPath("SweetRings", "sweet-rings");
  if (!path) return std::filesystem::current_path();
  std::filesystem::path dir(path);
  // SDL allocated the string, so SDL_free releases it, after the path has taken its own copy.
  SDL_free(path);
  return dir;
}

std::unique_ptr<Backend> makeHeadlessBackend(const std::string& assetDir) {
  return std::make_unique<HeadlessBackend>(assetDir);
}

std::unique_ptr<Backend> makeWindowBackend(const std::string& assetDir, int width, int height) {
  rt::sdl::WindowOptions options;
  options.width = width;
  options.height = height;
  auto window = std::make_unique<WindowBackend>(assetDir, options);
  // A failed window still leaves a whole object behind; returning here destroys it, and its audio
  // and SDL with it.
  if (!window->ok()) return nullptr;
  return window;
}

}  // namespace app
