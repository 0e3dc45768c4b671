// Cairo plumbing for the asset generator: owned surfaces and contexts, a
// canvas that draws in the catalogue's logical pixels, offscreen layers for
// soft shadows and glows, and the colour helpers every picture uses.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace assetgen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// A colour with components in 0..1.
struct Rgb {
  double r = 1;
  double g = 1;
  double b = 1;
};

// 0xRRGGBB, so palettes read like a design tool's swatches.
constexpr Rgb hex(unsigned v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
// Darkening keeps some saturation by blending towards a deep plum rather
// than black, which keeps the outlines warm like hand-inked cartoon art.
Rgb darken(Rgb c, double t);

void setSource(cairo_t* cr, Rgb c, double alpha = 1);

// A gradient stop: offset 0..1, colour, alpha.
struct Stop {
  double at;
  Rgb colour;
  double alpha = 1;
};
Pattern radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
Pattern radial(double fx, double fy, double r0, double cx, double cy, double r1,
               std::initializer_list<Stop> stops);
Pattern linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);

// Fills the current path with a pattern, keeping or dropping the path.
void fillWith(cairo_t* cr, const Pattern& p, bool preserve = false);

// One picture being drawn: its pixels, and a context whose user space is
// the catalogue's logical pixels with the picture's origin at (0, 0).
struct Canvas {
  Surface surface;
  Context cr;
  int pixelWidth = 0;
  int pixelHeight = 0;
};

Canvas makeCanvas(int width, int height, double originX, double originY, double scale);

// A transparent canvas of the same pixel size whose context starts with the
// same transform as `like`'s current one, so a layer drawn with the same
// coordinates lands on the same pixels.
Canvas makeLayer(const Canvas& like);

// Composites a layer onto a canvas pixel for pixel.
void paintLayer(Canvas& dst, const Canvas& layer, double alpha = 1, double dx = 0, double dy = 0);

// Blurs a layer in place; the radius is in the layer's logical pixels.
void blurLayer(Canvas& layer, double radius);

// Draws `shape` (which must only build and fill paths) into a layer in a
// flat colour, blurs it and composites it under whatever comes next: the
// soft drop shadows and glows of the game's art.
void softShadow(Canvas& dst, Rgb colour, double alpha, double blur, double dx, double dy,
                const std::function<void(cairo_t*)>& shape);

// Writes the canvas as a PNG; throws std::runtime_error on failure.
void writePng(const Canvas& canvas, const std::string& path);

// Pixel length of one logical pixel under the context's current transform.
double deviceScale(cairo_t* cr);

}  // namespace assetgen
