/*
 * Draws a list into a surface in memory with SDL's software renderer and copies the pixels out, as
 * a vector or a PNG file. The constructor builds surface, renderer and SdlRenderer in turn;
 * renderer_ is set last, so ok() is true only when the earlier steps worked.
 */
#include "runtime/sdl/offscreen.h"

#include <SDL.h>

#include "runtime/sdl/log_once.h"
#include "runtime/sdl/png_file.h"
#include "runtime/sdl/sdl_renderer.h"

namespace rt::sdl {

Offscreen::Offscreen(const AssetSources& assets, int width, int height)
    : width_(width), height_(height) {
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!sdlRenderer_) {
    logError(std::string("cannot draw offscreen: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get(), assets);
  renderer_->setViewport(fitCanvas(width, height));
}

// Defined here, where SdlRenderer is a complete type, which unique_ptr needs to delete it.
Offscreen::~Offscreen() = default;

std::vector<std::uint32_t> Offscreen::render(const DrawList& list) {
  if (!ok()) return {};
  renderer_->renderFrame(list);
  // Reading back flushes the renderer's queued drawing.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
  // The last argument is the bytes per row: 2880 for a width of 720.
  if (SDL_RenderReadPixels(sdlRenderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           width_ * 4) != 0) {
    logError(std::string("cannot read the offscreen canvas: ") + SDL_GetError());
    return {};
  }
  return pixels;
}

bool Offscreen::savePng(const DrawList& list, const std::string& path) {
  const std::vector<std::uint32_t> pixels = render(list);
  return !pixels.empty() && writePng(path, width_, height_, pixels);
}

}  // namespace rt::sdl
