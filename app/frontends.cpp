/*
 * Builds what a run needs around its session: a platform, windowed or headless, the ad service and
 * the default save folder. Each platform class is its own Frontend as well, so the reference from
 * frontend() lasts only as long as the Platform the caller owns. In the window one, pump() works
 * out the frames due and the time left over, framesDue() reports the first, and present() draws
 * and then sleeps by the second.
 */
#include "frontends.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ads/ad_settings.h"
#include "ads/simulated_ad_service.h"
#include "art/catalogue.h"
#include "runtime/frame_clock.h"
#include "runtime/headless/headless_audio.h"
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

// No window, no audio device, as fast as it can. SDL is started only for a
// screenshot, which goes through an offscreen software renderer.
class HeadlessPlatform : public Platform, public Frontend {
 public:
  explicit HeadlessPlatform(std::string assetDir) : assetDir_(std::move(assetDir)) {}
  rt::Audio& audio() override { return audio_; }
  Frontend& frontend() override { return *this; }

  bool showsFrames() const override { return false; }

  bool screenshot(const rt::DrawList& frame, const std::string& path) override {
    if (!offscreen_) {
      // The final 1 replaces a value already in the environment. Both are set before the Platform
      // starts SDL, which reads them then, and they stay set for the rest of the process.
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      sdl_ = std::make_unique<rt::sdl::Platform>();
      offscreen_ = std::make_unique<rt::sdl::Offscreen>(assetSources(assetDir_));
    }
    return offscreen_->ok() && offscreen_->savePng(frame, path);
  }

 private:
  std::string assetDir_;
  rt::HeadlessAudio audio_;
  // Stands before offscreen_ so that it is destroyed after it, while the renderer may still need
  // SDL.
  std::unique_ptr<rt::sdl::Platform> sdl_;
  std::unique_ptr<rt::sdl::Offscreen> offscreen_;
};

// A window and sound. Logic runs at a fixed 60 frames per second whatever
// the display's rate; after presenting, the loop sleeps until the next logic
// frame is due instead of trusting vsync to block.
class WindowPlatform : public Platform, public Frontend {
 public:
  explicit WindowPlatform(const std::string& assetDir)
      : assets_(assetSources(assetDir)), window_(assets_), audio_(assetDir) {
    // Taken once the window and audio are open, so the first pump() does not count their start-up
    // as elapsed time.
    last_ = std::chrono::steady_clock::now();
  }
  void onFocusChange(std::function<void(bool)> handler) override {
    window_.onFocusChange(std::move(handler));
  }
  bool ok() const { return window_.ok(); }
  rt::Audio& audio() override { return audio_; }
  Frontend& frontend() override { return *this; }

  bool pump(rt::FrameInput& into) override {
    if (!window_.pump(into)) return false;
    const auto now = std::chrono::steady_clock::now();
    // Time short of a whole logic frame is carried over in accumulator_. At 144 Hz a pump adds
    // about 6.9 ms against 16.7 ms for a logic frame, so some pumps make none due. last_ moves on
    // each time, or the same interval would be counted twice.
    const rt::ClockStep step =
        rt::advanceClock(accumulator_, std::chrono::duration<double>(now - last_).count());
    last_ = now;
    accumulator_ = step.accumulator;
    due_ = step.frames;
    return true;
  }
  int framesDue() override { return due_; }
  void present(const rt::DrawList& frame) override {
    window_.present(frame);
    const double wait = rt::secondsUntilNextFrame(accumulator_);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  bool screenshot(const rt::DrawList& frame, const std::string& path) override {
    if (!offscreen_) offscreen_ = std::make_unique<rt::sdl::Offscreen>(assets_);
    return offscreen_->ok() && offscreen_->savePng(frame, path);
  }

 private:
  rt::sdl::Platform sdl_;
  // Declared before window_, which is built from it, and kept because the first screenshot needs
  // it again.
  rt::sdl::AssetSources assets_;
  rt::sdl::Window window_;
  rt::sdl::SdlAudio audio_;
  std::unique_ptr<rt::sdl::Offscreen> offscreen_;
  std::chrono::steady_clock::time_point last_;
  double accumulator_ = 0;
  int due_ = 0;
};

}  // namespace

std::filesystem::path defaultSaveDir() {
  char* path = SDL_GetPrefPath("SweetRings", "sweet-rings");
  if (!path) return std::filesystem::current_path();
  std::filesystem::path dir(path);
  SDL_free(path);
  return dir;
}

std::unique_ptr<rt::AdService> makeAdService(const std::string& mode, bool scripted,
                                             const rt::ImageCatalogue& catalogue,
                                             const std::filesystem::path& saveDir) {
  if (mode == "none") return std::make_unique<rt::NoAdService>();
  // Reached only when the mode is not "none", so "none" holds for a scripted run too. A named mode
  // skips this line: "simulated" with scripted true gets the simulated service, the only one that
  // uses the catalogue and the save folder.
  if (mode.empty() && scripted) return std::make_unique<rt::ScriptedAdService>();
  return std::make_unique<game::SimulatedAdService>(catalogue,
                                                    game::loadSimulatedAdTiming(saveDir));
}

std::unique_ptr<Platform> makePlatform(bool headless, const std::string& assetDir) {
  if (headless) return std::make_unique<HeadlessPlatform>(assetDir);
  auto window = std::make_unique<WindowPlatform>(assetDir);
  // Null comes only from here; the headless platform is returned without a check, and a renderer
  // that fails later shows up as a false from screenshot().
  if (!window->ok()) return nullptr;
  return window;
}

}  // namespace app
