// Where the 720 x 1280 canvas sits in a window of any shape: the largest
// uniform scale that fits, centred, with bars on the spare sides. Pure
// functions, so every window shape can be checked without a display.
#pragma once

#include <optional>

#include "runtime/geometry.h"

namespace rt {

inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;

// Output pixels = offset + canvas pixels * scale.
struct Viewport {
  double scale = 0;    // 0 when the output has no area (a minimised window)
  double offsetX = 0;  // width of the left bar, whole output pixels
  double offsetY = 0;  // height of the top bar, whole output pixels
  int outputW = 0;     // the renderer's output, in real pixels
  int outputH = 0;

  double canvasOutputW() const { return kCanvasWidth * scale; }
  double canvasOutputH() const { return kCanvasHeight * scale; }
};

Viewport fitCanvas(int outputW, int outputH);

// An output-pixel point in canvas pixels; nullopt in the bars. The canvas
// edges themselves count as inside, so a touch that the system clamped to
// the edge of an exactly fitting window still lands.
std::optional<Point> windowToCanvas(const Viewport& vp, double px, double py);

// The same for a touch given as a fraction (0..1) of the output.
std::optional<Point> touchToCanvas(const Viewport& vp, double nx, double ny);

// Canvas pixels of an output point, pulled onto the nearest canvas edge: a
// drag that wanders into the bars keeps going, and still ends.
Point windowToCanvasClamped(const Viewport& vp, double px, double py);

}  // namespace rt
