#include "app/web_backend.h"

#include <emscripten.h>

#include <utility>

#include "art/catalogue.h"
#include "runtime/frame_clock.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/window.h"

namespace app {

namespace {

rt::sdl::AssetSources assetSources(const std::string& dir) {
  rt::sdl::AssetSources sources{dir, {}};
  for (const art::FontInfo& f : art::fonts()) sources.fonts.push_back({f.name, f.file, f.size});
  return sources;
}

// The browser calls us once per display frame, at whatever rate the display
// runs; the clock turns the time between calls into logic frames, so the
// game runs at 60 a second on a 30, 60 or 120 Hz screen alike. Nothing here
// waits: the browser's next animation frame is the wait, and a hidden page
// gets none, so it costs nothing.
class BrowserBackend : public WebBackend {
 public:
  explicit BrowserBackend(const std::string& assetDir)
      : assets_(assetSources(assetDir)),
        window_(assets_),
        audio_(assetDir),
        last_(emscripten_get_now()) {}
  bool ok() const { return window_.ok(); }
  rt::Audio& audio() override { return audio_; }
  void onFocusChange(std::function<void(bool)> handler) override {
    focusHandler_ = handler;
    window_.onFocusChange(std::move(handler));
  }

  bool pump(rt::FrameInput& into) override {
    if (!window_.pump(into)) return false;
    into.back = into.back || std::exchange(back_, false);
    into.background = into.background || std::exchange(background_, false);
    const double now = emscripten_get_now();
    const rt::ClockStep step = rt::advanceClock(accumulator_, (now - last_) / 1000.0);
    last_ = now;
    accumulator_ = step.accumulator;
    due_ = step.frames;
    return true;
  }
  int framesDue() override { return due_; }
  bool showsFrames() const override { return true; }
  void present(const rt::DrawList& frame) override { window_.present(frame); }
  bool screenshot(const rt::DrawList& frame, const std::string& path) override {
    if (!offscreen_) offscreen_ = std::make_unique<rt::sdl::Offscreen>(assets_);
    return offscreen_->ok() && offscreen_->savePng(frame, path);
  }

  // The sound stops at once, while the page can still make it; the game
  // hears of the trip in its first frame back, as a hidden page gets no
  // frames.
  void pageVisible(bool visible) override {
    if (!visible) background_ = true;
    if (focusHandler_) focusHandler_(visible);
  }
  void backKey() override { back_ = true; }

 private:
  rt::sdl::Platform sdl_;
  rt::sdl::AssetSources assets_;
  rt::sdl::Window window_;
  rt::sdl::SdlAudio audio_;
  std::unique_ptr<rt::sdl::Offscreen> offscreen_;
  std::function<void(bool)> focusHandler_;
  double last_;  // milliseconds, the browser's clock
  double accumulator_ = 0;
  int due_ = 0;
  bool back_ = false;
  bool background_ = false;
};

}  // namespace

std::unique_ptr<WebBackend> makeWebBackend(const std::string& assetDir) {
  auto backend = std::make_unique<BrowserBackend>(assetDir);
  if (!backend->ok()) return nullptr;
  return backend;
}

}  // namespace app
