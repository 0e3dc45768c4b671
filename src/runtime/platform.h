// The platform as the game sees it: images by name, drawing, sound.
// Backends (SDL, headless) implement these; game code never sees SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// One row of the art catalogue: what the game knows of an image.
// The box is the collision box, relative to the origin, unscaled.
// How a picture that fills the canvas goes on past its edges, on a screen
// of another shape: a shade stretched across the whole screen, its rows
// beside the picture's rows and its end rows drawn on above and below, and
// a pattern repeated over it from the picture's top-left corner. Drawn only
// outside the canvas, and only by a screen that has room there.
struct Surround {
  std::string shade;  // an image's name; empty: the picture has no surround
  std::string pattern;
  double patternSize = 0;  // the pattern's side, in canvas pixels
};

struct ImageInfo {
  std::string name;
  int width = 0;
  int height = 0;
  double originX = 0;
  double originY = 0;
  Rect box;        // left, top, right, bottom around the origin
  int frames = 1;  // an animated image is a horizontal strip of frames
  Surround surround;
  // Held to the screen's bottom edge, as a phone's banner is: lowered into
  // the room a screen has below the canvas, as far as its safe area allows.
  bool atScreenBottom = false;
};

class ImageCatalogue {
 public:
  virtual ~ImageCatalogue() = default;
  // nullptr when the name is not in the catalogue.
  virtual const ImageInfo* find(const std::string& name) const = 0;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

// Text is always drawn centred both ways on its point.
struct TextStyle {
  Color top;     // colour at the top of the text
  Color bottom;  // colour at the bottom: a vertical blend when it differs
  double alpha = 1;
  double lineSpacing = 1;  // multiple of the font's line height
  double wrapWidth = 0;    // 0: no wrapping
  // A soft outline round the glyphs, this many canvas pixels wide (0: none),
  // for text that must read over busy pictures; it fades with `alpha`.
  double outline = 0;
  Color outlineColor{0, 0, 0};
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// How an image is drawn: its origin at (x, y), scaled (a negative scale
// mirrors it about the origin), faded, and which frame of its strip.
struct DrawParams {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  int frame = 0;
};

// A rectangle of an image, in image pixels.
struct ImagePart {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Drawing on the 720 x 1280 canvas, in canvas pixels. Draw handlers draw
// through the world's SceneRenderer (runtime/scene_renderer.h), which takes
// the camera off first.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void drawImage(const ImageInfo& image, const DrawParams& at) = 0;
  // The part drawn with its top-left corner at (at.x, at.y), unscaled: the
  // scale of `at` is not used.
  virtual void drawImagePart(const ImageInfo& image, const ImagePart& part,
                             const DrawParams& at) = 0;
  virtual void drawText(const std::string& font, const std::string& text, double x, double y,
                        const TextStyle& style) = 0;
  // A canvas nobody looks at: the world does not draw the frame at all.
  virtual bool drawsNothing() const { return false; }
};

// A sound started in a frame, as dumps and tests see it.
struct SoundStart {
  std::string name;
  int priority = 0;
  bool loop = false;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(const std::string& name, int priority, bool loop) = 0;
  virtual void stop(const std::string& name) = 0;
  virtual void stopAll() = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  // Playing or paused.
  virtual bool present(const std::string& name) const = 0;
  // The sounds being heard now: a paused sound is present but not playing.
  virtual std::vector<std::string> playing() const = 0;
  // Called once per logic frame, before it runs.
  virtual void beginFrame() {}
};

}  // namespace rt
