#include "runtime/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "runtime/sdl/log_once.h"
#include "runtime/sdl/sdl_renderer.h"

namespace rt::sdl {

namespace {

constexpr const char* kTitle = "Sweet Rings";

// 450 x 800 when the desktop has room, else as tall as its usable height
// allows (less a title bar), keeping the canvas's 9:16.
SDL_Point initialSize() {
  int height = 800;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
    height = std::clamp(usable.h - 48, 320, 800);
  return {height * kCanvasWidth / kCanvasHeight, height};
}

bool isBackKey(const SDL_Keysym& key) {
  return key.scancode == SDL_SCANCODE_ESCAPE || key.scancode == SDL_SCANCODE_BACKSPACE ||
         key.scancode == SDL_SCANCODE_AC_BACK || key.sym == SDLK_AC_BACK;
}

PointerId fingerId(const SDL_TouchFingerEvent& e) {
  return {PointerSource::kFinger, static_cast<std::int64_t>(e.touchId),
          static_cast<std::int64_t>(e.fingerId)};
}

constexpr PointerId kMouse{PointerSource::kMouse, 0, 0};

// The desktop shows it in the title bar and the task switcher; a phone
// takes its icon from the app's package instead.
void setIcon(SDL_Window* window, const AssetSources& assets) {
  if (assets.icon.empty()) return;
  const std::string path = assetPath(assets.dir, assets.icon);
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Handle<SDL_Surface> icon(file ? IMG_Load_RW(file, 1) : nullptr);
  if (!icon) {
    logError("cannot load the window's icon " + path + ": " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

Window::Window(const AssetSources& assets, const WindowOptions& options) {
  const SDL_Point fit = initialSize();
  const int w = options.width > 0 ? options.width : fit.x;
  const int h = options.height > 0 ? options.height : fit.y;
  if (!open(assets, w, h, true)) return;
  SDL_AddEventWatch(&Window::watchLifecycle, this);
  const Uint32 sync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | sync));
  if (!sdlRenderer_) {
    logError(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    // The software renderer draws one pixel per window unit: in a window
    // of high-DPI pixels (a page at a device pixel ratio of 3) its picture
    // would fill a corner of the drawable only. The window is made again
    // without them, and the picture fills it.
    if (open(assets, w, h, false))
      sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    // The first window's focus going as it closed is no trip of the app's
    // to the background.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
  }
  if (!sdlRenderer_) {
    logError(std::string("cannot draw in the window: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get(), assets);
  refreshViewport(true);
}

bool Window::open(const AssetSources& assets, int w, int h, bool highDpi) {
  window_.reset();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
  window_.reset(
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
  if (!window_) {
    logError(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), kCanvasWidth / 4, kCanvasHeight / 4);
  setIcon(window_.get(), assets);
  return true;
}

Window::~Window() { SDL_DelEventWatch(&Window::watchLifecycle, this); }

void Window::setSafeArea(const Insets& inWindowUnits) {
  safeArea_ = inWindowUnits;
  refreshViewport(true);
  stale_ = true;
}

void Window::refreshViewport(bool force) {
  if (!sdlRenderer_) return;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(sdlRenderer_.get(), &outW, &outH);
  SDL_GetWindowSize(window_.get(), &windowW_, &windowH_);
  if (!force && outW == viewport_.outputW && outH == viewport_.outputH) return;
  const double kx = windowW_ > 0 ? static_cast<double>(outW) / windowW_ : 1;
  const double ky = windowH_ > 0 ? static_cast<double>(outH) / windowH_ : 1;
  viewport_ = fitCanvas(
      outW, outH,
      {safeArea_.top * ky, safeArea_.right * kx, safeArea_.bottom * ky, safeArea_.left * kx});
  pointer_.setViewport(viewport_);
  renderer_->setViewport(viewport_);
}

double Window::mouseToOutputX(int x) const {
  return windowW_ > 0 ? static_cast<double>(x) * viewport_.outputW / windowW_ : x;
}

double Window::mouseToOutputY(int y) const {
  return windowH_ > 0 ? static_cast<double>(y) * viewport_.outputH / windowH_ : y;
}

void Window::setFocus(bool focused, FrameInput& into) {
  if (!focused) pointer_.cancel(into);
  // The game hears of a trip to the background once, in its next frame,
  // and of the way back (which only the sound minds).
  if (!focused && !backgroundReported_) into.background = true;
  if (focused && backgroundReported_) into.foreground = true;
  backgroundReported_ = !focused;
  if (focusLost_ == !focused) return;
  focusLost_ = !focused;
  if (focusHandler_) focusHandler_(focused);
}

int Window::watchLifecycle(void* self, SDL_Event* e) {
  // A phone may give no more frames once it has said this: act at once.
  auto* w = static_cast<Window*>(self);
  if (e->type == SDL_APP_WILLENTERBACKGROUND && !w->focusLost_.exchange(true) && w->focusHandler_)
    w->focusHandler_(false);
  return 1;
}

bool Window::pump(FrameInput& into) {
  if (!ok()) return false;
  refreshViewport();
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, into, running);
  return running;
}

void Window::handle(const SDL_Event& e, FrameInput& into, bool& running) {
  switch (e.type) {
    case SDL_QUIT:
      running = false;
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat && isBackKey(e.key.keysym)) into.back = true;
      break;
    // Mouse events made up from touches are left out: the finger itself
    // is the pointer then.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointer_.down(kMouse, mouseToOutputX(e.button.x), mouseToOutputY(e.button.y), into);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointer_.move(kMouse, mouseToOutputX(e.motion.x), mouseToOutputY(e.motion.y), into);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointer_.up(kMouse, mouseToOutputX(e.button.x), mouseToOutputY(e.button.y), into);
      break;
    // Finger positions are fractions of the window.
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        pointer_.down(fingerId(e.tfinger), e.tfinger.x * viewport_.outputW,
                      e.tfinger.y * viewport_.outputH, into);
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        pointer_.move(fingerId(e.tfinger), e.tfinger.x * viewport_.outputW,
                      e.tfinger.y * viewport_.outputH, into);
      break;
    case SDL_FINGERUP:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        pointer_.up(fingerId(e.tfinger), e.tfinger.x * viewport_.outputW,
                    e.tfinger.y * viewport_.outputH, into);
      break;
    case SDL_WINDOWEVENT:
      stale_ = true;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          refreshViewport();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          setFocus(false, into);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          setFocus(true, into);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setFocus(false, into);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setFocus(true, into);
      break;
    default:
      break;
  }
}

void Window::present(const DrawList& list) {
  if (!ok()) return;
  if (!stale_ && list == shown_) return;
  refreshViewport();
  renderer_->renderFrame(list);
  SDL_RenderPresent(sdlRenderer_.get());
  shown_ = list;
  stale_ = false;
}

}  // namespace rt::sdl
