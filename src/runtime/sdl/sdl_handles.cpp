/*
 * Gives each handle type its SDL or mixer free function. Destroying a renderer also frees its
 * textures, so texture handles must go before it.
 */
#include "runtime/sdl/sdl_handles.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace rt::sdl {

void SdlDeleter::operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
void SdlDeleter::operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
void SdlDeleter::operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
void SdlDeleter::operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
void SdlDeleter::operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }

}  // namespace rt::sdl
