#include "runtime/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "runtime/file_layer.h"
#include "runtime/sdl/log_once.h"
#include "runtime/sdl/sdl_handles.h"

namespace rt::sdl {

namespace {

// SDL_image does not report a failed write (a full disk leaves half a PNG
// that it calls written), so the picture is made in memory and written by
// hand, each step checked.
std::string* bytesOf(SDL_RWops* rw) { return static_cast<std::string*>(rw->hidden.unknown.data1); }

size_t SDLCALL appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  bytesOf(rw)->append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 SDLCALL byteCount(SDL_RWops* rw) { return static_cast<Sint64>(bytesOf(rw)->size()); }

Sint64 SDLCALL seekOnlyAtEnd(SDL_RWops* rw, Sint64 offset, int whence) {
  if (offset != 0 || whence == RW_SEEK_SET) return -1;  // written front to back only
  return byteCount(rw);
}

bool encodePng(SDL_Surface* surface, std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->write = appendBytes;
  rw->size = byteCount;
  rw->seek = seekOnlyAtEnd;
  rw->read = nullptr;
  rw->close = nullptr;
  const bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0;
  SDL_FreeRW(rw);
  return ok;
}

// Writes the whole of `bytes` to `path`; a regular file left half written
// is removed (a device, /dev/full say, is left alone). Errno on failure.
int writeFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return errno;
  int error = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
    error = errno;
  if (std::fclose(file) != 0 && error == 0) error = errno;
  struct stat info {};
  if (error != 0 && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    std::remove(path.c_str());
  return error;
}

}  // namespace

bool writePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb) {
  if (w <= 0 || h <= 0 || argb.size() != static_cast<std::size_t>(w) * h) {
    logError("cannot write " + path + ": no picture");
    return false;
  }
  // The surface only borrows the pixels for as long as the write takes.
  Handle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(argb.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
  std::string bytes;
  if (!surface || !encodePng(surface.get(), bytes)) {
    logError("cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  if (const int error = writeFile(path, bytes); error != 0) {
    logError("cannot write " + path + ": " + describeError(error));
    return false;
  }
  return true;
}

}  // namespace rt::sdl
