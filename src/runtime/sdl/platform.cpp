#include "runtime/sdl/platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "runtime/sdl/log_once.h"

namespace rt::sdl {

namespace {

// A part that does not start is reported; what needs it then does without.
void startSubsystem(Uint32 flag, const char* what) {
  if (SDL_InitSubSystem(flag) != 0)
    logError(std::string("cannot start SDL ") + what + ": " + SDL_GetError());
}

}  // namespace

Platform::Platform() {
  // One pointer per touch: a finger must not also arrive as the mouse, nor
  // the mouse as a finger, or every tap would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The art is drawn at twice its size and scaled down smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (SDL_Init(0) != 0) logError(std::string("cannot start SDL: ") + SDL_GetError());
  startSubsystem(SDL_INIT_EVENTS, "events");
  startSubsystem(SDL_INIT_VIDEO, "video");
  // Without sound the game still plays: SdlAudio then stays silent.
  startSubsystem(SDL_INIT_AUDIO, "audio");

  images_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!images_) logError(std::string("cannot start PNG loading: ") + IMG_GetError());
  fonts_ = TTF_Init() == 0;
  if (!fonts_) logError(std::string("cannot start fonts: ") + TTF_GetError());
}

Platform::~Platform() {
  if (fonts_) TTF_Quit();
  if (images_) IMG_Quit();
  SDL_Quit();
}

}  // namespace rt::sdl
