// Paths shared by the pictures: ring sectors, the kind emblems, sparkles
// and other small shapes. Each function only builds a path (no stroke or
// fill) so callers decide how to paint it.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

// Ring geometry of a part, in logical pixels around its circle's centre.
constexpr double kRingOuter = 86;
constexpr double kRingInner = 36;
constexpr double kRingMid = (kRingOuter + kRingInner) / 2;
// Half the hairline seam left between neighbouring slices.
constexpr double kSeam = 0.9;

// Centre direction of a kind's sector in Cairo's angles (y down, so angles
// grow clockwise on screen): kind 1 points straight up and the kinds go
// round clockwise from there.
double kindAngle(int kind);

// An annular sector from angle a0 to a1 (a0 < a1), with its straight edges
// pulled in by `seam` and its four corners rounded by `corner`.
void sectorPath(cairo_t* cr, double a0, double a1, double inner, double outer, double seam,
                double corner);

// The sector of a kind with the standard seam and rounding.
void kindSectorPath(cairo_t* cr, int kind, double inner = kRingInner, double outer = kRingOuter);

// A closed band between two radius functions of the absolute angle, sampled
// from a0 to a1; because the edges depend only on the angle, bands of
// neighbouring slices meet seamlessly.
template <typename Outer, typename Inner>
void bandPath(cairo_t* cr, double a0, double a1, Outer outer, Inner inner, int samples = 96);

// The kind emblem (1 dots, 2 sprinkle stripes, 3 star, 4 heart, 5 swirl,
// 6 diamond), centred on (x, y) and about 2 * size across. The swirl is an
// open path meant to be stroked; the others are closed and meant to be filled.
void emblemPath(cairo_t* cr, int kind, double x, double y, double size);
bool emblemIsStroked(int kind);

// A four-pointed twinkle.
void sparklePath(cairo_t* cr, double x, double y, double size);

// A five-pointed star.
void starPath(cairo_t* cr, double x, double y, double outer, double inner, double rotation = 0);

void circlePath(cairo_t* cr, double x, double y, double r);

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

// A capsule from (x0, y0) to (x1, y1).
void capsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);

// A circle whose edge bulges in `count` round scallops.
void scallopedCirclePath(cairo_t* cr, double x, double y, double radius, int count, double depth,
                         double phase = 0);

// A small deterministic random source: the art must come out the same on
// every build, whatever the standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  double unit();  // 0 <= x < 1
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint32_t state_;
};

template <typename Outer, typename Inner>
void bandPath(cairo_t* cr, double a0, double a1, Outer outer, Inner inner, int samples) {
  cairo_new_sub_path(cr);
  for (int i = 0; i <= samples; ++i) {
    const double a = a0 + (a1 - a0) * i / samples;
    const double r = outer(a);
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  for (int i = samples; i >= 0; --i) {
    const double a = a0 + (a1 - a0) * i / samples;
    const double r = inner(a);
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
}

}  // namespace assetgen
