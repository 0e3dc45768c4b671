// Where the 720 x 1280 canvas sits on a screen of any shape: the largest
// uniform scale that fits inside the screen's safe area (clear of a notch
// and rounded corners), centred there; the spare sides are the screen's
// surround, which the backdrops fill. Pure functions, so every screen shape
// can be checked without a display.
#pragma once

#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// How far a screen's notch, rounded corners or system bars reach in from
// each edge, in output pixels.
struct Insets {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;
};

// A rectangle of whole output pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Output pixels = offset + canvas pixels * scale.
struct Viewport {
  double scale = 0;    // 0 when the output has no area (a minimised window)
  double offsetX = 0;  // width of the left bar, whole output pixels
  double offsetY = 0;  // height of the top bar, whole output pixels
  int outputW = 0;     // the renderer's output, in real pixels
  int outputH = 0;
  Insets safe;  // of the output, which the canvas keeps clear of

  double canvasOutputW() const { return kCanvasWidth * scale; }
  double canvasOutputH() const { return kCanvasHeight * scale; }
  // The whole output, in canvas pixels: the canvas and all around it.
  Rect screen() const;
  // The canvas y of the safe area's bottom edge, at or below the canvas's.
  double safeBottom() const;
  // The canvas in whole output pixels, as it is drawn and clipped.
  PixelRect canvasPixels() const;
  // The output around the canvas: a full-width band above and below it and
  // a band on either side of it, each left out when empty. With the canvas
  // they cover the output, each pixel once.
  std::vector<PixelRect> surround() const;
};

Viewport fitCanvas(int outputW, int outputH, const Insets& safe = {});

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
