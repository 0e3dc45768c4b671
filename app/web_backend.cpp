#include "app/web_backend.h"

#include <emscripten.h>

#include <optional>
#include <utility>

#include "app/asset_sources.h"
#include "app/frame_pacer.h"
#include "app/web_coming.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/sdl/window.h"

namespace app {

namespace {

// The browser calls us once per display frame, at whatever rate the display
// runs; the clock turns the time between calls into logic frames, so the
// game runs at 60 a second on a 30, 60 or 120 Hz screen alike. Nothing here
// waits: the browser's next animation frame is the wait, and a hidden page
// gets none, so it costs nothing.
class BrowserBackend : public WebBackend {
 public:
  explicit BrowserBackend(const std::string& assetDir)
      : assets_(assetSources(assetDir, false)),  // a page's icon is its manifest's
        window_(assets_),
        audio_(assetDir),
        coming_(assetDir),
        sounds_(audio_, coming_) {}
  bool ok() const { return window_.ok(); }
  rt::Audio& audio() override { return sounds_; }
  void onFocusChange(std::function<void(bool)> handler) override {
    focusHandler_ = handler;
    window_.onFocusChange(std::move(handler));
  }

  bool pump(rt::FrameInput& into) override {
    if (!window_.pump(into)) return false;
    // Taps on a scene that waits for its files would land on a picture
    // the player has not seen.
    if (waiting_) into.pointer.clear();
    into.back = into.back || std::exchange(back_, false);
    into.background = into.background || std::exchange(background_, false);
    const double now = emscripten_get_now() / 1000;  // the browser counts milliseconds
    // The clock starts with the game's first display frame, which shows its
    // first logic frame: the page may have been made long before the game's
    // files came.
    if (!pacer_) pacer_.emplace(now - rt::kLogicFrameSeconds);
    pacer_->advance(now);
    return true;
  }
  int framesDue() override { return pacer_ && !waiting_ ? pacer_->framesDue() : 0; }
  bool showsFrames() const override { return true; }
  // A frame with a picture still on its way is not shown, and the game's
  // clock stops until it can be: the screen keeps the last picture.
  void present(const rt::DrawList& frame) override {
    const bool wait = coming_.waitsFor(frame);
    if (wait != waiting_) {
      waiting_ = wait;
      if (!wait) pacer_.reset();  // the clock goes on from now, with no frames to catch up
      EM_ASM(
          {
            if (Module.sweetWaiting) Module.sweetWaiting($0 != 0);
          },
          wait ? 1 : 0);
    }
    if (!wait) window_.present(frame);
  }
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
  void safeArea(const rt::Insets& cssPixels) override { window_.setSafeArea(cssPixels); }

  // Drawn without a present: the browser shows whatever the frame drew
  // last, and that is `shown` again.
  void readPictures(const rt::DrawList& ahead, const rt::DrawList& shown) override {
    if (rt::sdl::SdlRenderer* r = window_.renderer()) {
      r->renderFrame(ahead);
      r->renderFrame(shown);
    }
  }
  void readSound(const std::string& name) override {
    const rt::sdl::SdlAudio::Format f = audio_.deviceFormat();
    const std::string path = coming_.soundPath(name);
    const int asked = f.rate == 0
                          ? 0
                          : EM_ASM_INT(
                                {
                                  return Module.sweetDecodeSound
                                             ? Module.sweetDecodeSound(UTF8ToString($0),
                                                                       UTF8ToString($1), $2, $3, $4)
                                             : 0;
                                },
                                name.c_str(), path.c_str(), f.rate, f.format, f.channels);
    if (!asked) audio_.preload(name);
  }
  void adoptSound(const std::string& name, std::uint8_t* samples, std::uint32_t bytes) override {
    audio_.adopt(name, samples, bytes);
  }
  void filesComing(const std::string& paths) override { coming_.coming(paths); }
  void filesArrived(const std::string& paths) override {
    coming_.arrived(paths);
    sounds_.arrived();
  }
  bool arrived(const rt::DrawList& frame) const override { return !coming_.waitsFor(frame); }
  bool soundArrived(const std::string& name) const override { return !coming_.soundComing(name); }
  bool waiting() const override { return waiting_; }

 private:
  rt::sdl::Platform sdl_;
  rt::sdl::AssetSources assets_;
  rt::sdl::Window window_;
  rt::sdl::SdlAudio audio_;
  ComingFiles coming_;
  ComingSounds sounds_;
  std::unique_ptr<rt::sdl::Offscreen> offscreen_;
  std::function<void(bool)> focusHandler_;
  std::optional<FramePacer> pacer_;
  bool back_ = false;
  bool background_ = false;
  bool waiting_ = false;
};

}  // namespace

std::unique_ptr<WebBackend> makeWebBackend(const std::string& assetDir) {
  auto backend = std::make_unique<BrowserBackend>(assetDir);
  if (!backend->ok()) return nullptr;
  return backend;
}

}  // namespace app
