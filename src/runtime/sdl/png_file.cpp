#include "runtime/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/sdl/log_once.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

bool writePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb) {
  if (w <= 0 || h <= 0 || argb.size() != static_cast<std::size_t>(w) * h) {
    logError("cannot write " + path + ": no picture");
    return false;
  }
  // The surface only borrows the pixels for as long as the write takes.
  Handle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(argb.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    logError("cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace rt::sdl
