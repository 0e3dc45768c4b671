/*
 * Sends rt::log lines to SDL under a category of their own; on the desktop an output function
 * prints that category plainly and passes the rest on.
 */
#include "runtime/sdl/sdl_log.h"

#include <SDL.h>

#include <cstdio>

#include "runtime/log.h"

namespace rt::sdl {

namespace {

// The game's own lines, apart from SDL's.
constexpr int kCategory = SDL_LOG_CATEGORY_CUSTOM;

#if !defined(__ANDROID__) && !defined(__IPHONEOS__)
SDL_LogOutputFunction sdlDefault = nullptr;
void* sdlDefaultData = nullptr;

// The game's lines go out unadorned; SDL's own keep SDL's look.
void desktopOutput(void* data, int category, SDL_LogPriority priority, const char* message) {
  if (category == kCategory) {
    std::fprintf(stderr, "%s\n", message);
  } else if (sdlDefault) {
    sdlDefault(data, category, priority, message);
  }
}
#endif

}  // namespace

void installSdlLog() {
  // SDL's default for custom categories would drop info lines.
  SDL_LogSetPriority(kCategory, SDL_LOG_PRIORITY_INFO);
#if !defined(__ANDROID__) && !defined(__IPHONEOS__)
  // Fetched again on a second call, the default would be desktopOutput itself, which would then
  // call itself endlessly.
  if (!sdlDefault) {
    SDL_LogGetOutputFunction(&sdlDefault, &sdlDefaultData);
    SDL_LogSetOutputFunction(desktopOutput, sdlDefaultData);
  }
#endif
  rt::setLogSink([](LogLevel level, std::string_view line) {
    const SDL_LogPriority priority =
        level == LogLevel::kError ? SDL_LOG_PRIORITY_ERROR : SDL_LOG_PRIORITY_INFO;
    // A string_view need not end in a null, so its length is passed as the precision.
    SDL_LogMessage(kCategory, priority, "%.*s", static_cast<int>(line.size()), line.data());
  });
}

}  // namespace rt::sdl
