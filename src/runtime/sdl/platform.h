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

  // A window needs video; an Offscreen needs only images and fonts.
  bool videoOk() const { return video_; }
  bool audioOk() const { return audio_; }
  bool imagesOk() const { return images_; }
  bool fontsOk() const { return fonts_; }

 private:
  bool events_ = false;
  bool video_ = false;
  bool audio_ = false;
  bool images_ = false;
  bool fonts_ = false;
};

}  // namespace rt::sdl
