// The game's window: a resizable portrait window (fullscreen on a phone)
// whose canvas is fitted inside its safe area by fitCanvas, with the
// backdrops' surrounds around it, and the one pointer and the back key read
// from its events. No SDL in this header.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "runtime/draw_list.h"
#include "runtime/input.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/pointer_tracker.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/viewport.h"

union SDL_Event;

namespace rt::sdl {

class SdlRenderer;

struct WindowOptions {
  bool vsync = true;
  int width = 0;  // window size in screen units; 0 for one that fits the desktop
  int height = 0;
};

class Window {
 public:
  // Check ok() afterwards: without a window there is no game to show.
  explicit Window(const AssetSources& assets, const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return renderer_ != nullptr; }

  // Handles every pending event and appends this poll's pointer events and
  // back key to `into`. False once the user asked to quit.
  bool pump(FrameInput& into);
  // Shows the list: bars, canvas, the list's drawing.
  void present(const DrawList& list);

  const Viewport& viewport() const { return viewport_; }
  // What a notch, rounded corners or system bars take of the window, in
  // window units (a page's CSS pixels); the canvas keeps clear of it.
  void setSafeArea(const Insets& inWindowUnits);
  SdlRenderer* renderer() { return renderer_.get(); }

  // Told each time the window loses its focus (unfocused, minimised, in the
  // background) or gets it back: to pause and resume sound, say.
  void onFocusChange(std::function<void(bool focused)> handler) {
    focusHandler_ = std::move(handler);
  }

 private:
  bool open(const AssetSources& assets, int w, int h, bool highDpi);
  void refreshViewport(bool force = false);
  void setFocus(bool focused, FrameInput& into);
  void handle(const SDL_Event& e, FrameInput& into, bool& running);
  // Mouse positions come in window units, which differ from output pixels
  // on high-DPI screens.
  double mouseToOutputX(int x) const;
  double mouseToOutputY(int y) const;

  Handle<SDL_Window> window_;
  Handle<SDL_Renderer> sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;  // before sdlRenderer_ in destruction
  Viewport viewport_;
  PointerTracker pointer_;
  int windowW_ = 0;
  int windowH_ = 0;
  Insets safeArea_;  // window units
  // Set from SDL's event watch too, which a phone may call on another thread
  // just before the app is suspended.
  std::atomic<bool> focusLost_ = false;
  bool backgroundReported_ = false;
  static int watchLifecycle(void* self, SDL_Event* e);
  // A frame that shows the same as the last one shown is not drawn again,
  // unless the window asked to be painted: a still screen costs nothing.
  DrawList shown_;
  bool stale_ = true;
  std::function<void(bool)> focusHandler_;
};

}  // namespace rt::sdl
