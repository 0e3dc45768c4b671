// The SDL libraries, started for the life of the program. Create one before
// any Window, Offscreen or SdlAudio and keep it until they are gone.
#pragma once

namespace rt::sdl {

class Platform {
 public:
  Platform();
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

 private:
  // What started, so that only it is shut down (SDL_Quit ends the rest).
  bool images_ = false;
  bool fonts_ = false;
};

}  // namespace rt::sdl
