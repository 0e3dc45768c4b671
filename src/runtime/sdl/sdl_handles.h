// Owning handles for SDL objects, so every exit path frees them in the right
// order. Only forward declarations here: headers that game code or tests may
// include stay free of SDL.
#pragma once

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct Mix_Chunk;

namespace rt::sdl {

struct SdlDeleter {
  void operator()(SDL_Window* p) const;
  void operator()(SDL_Renderer* p) const;
  void operator()(SDL_Texture* p) const;
  void operator()(SDL_Surface* p) const;
  void operator()(Mix_Chunk* p) const;
};

template <class T>
using Handle = std::unique_ptr<T, SdlDeleter>;

}  // namespace rt::sdl
