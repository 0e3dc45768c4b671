// The canvas drawn without a window, at its own 720 x 1280 size (or fitted
// into a screen of another size, with what surrounds it): for screenshots
// from tools and tests. Needs no display (works with the dummy
// or offscreen video driver); a Platform must exist. No SDL in this header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/viewport.h"

namespace rt::sdl {

class SdlRenderer;

class Offscreen {
 public:
  explicit Offscreen(const AssetSources& assets, int width = kCanvasWidth,
                     int height = kCanvasHeight);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }

  // The list drawn: width*height pixels as 0xAARRGGBB, rows top to bottom;
  // empty when drawing failed.
  std::vector<std::uint32_t> render(const DrawList& list);
  bool savePng(const DrawList& list, const std::string& path);

 private:
  int width_, height_;
  Handle<SDL_Surface> surface_;
  Handle<SDL_Renderer> sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;  // destroyed first: its textures need sdlRenderer_
};

}  // namespace rt::sdl
