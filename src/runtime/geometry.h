// Small value types of the canvas: points, rectangles, tolerant comparisons.
#pragma once

#include <cmath>

namespace rt {

// Real numbers are compared with a small tolerance, as game runtimes do;
// some timings of the game (a fade that ends "at 0") depend on it.
inline constexpr double kEpsilon = 1e-5;

inline bool lessThan(double a, double b) { return a < b - kEpsilon; }
inline bool atMost(double a, double b) { return a <= b + kEpsilon; }

inline constexpr double kPi = 3.14159265358979323846;

// The canvas everything played or read stands on, in its own pixels.
inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;

struct Point {
  double x = 0;
  double y = 0;
};

// An axis-aligned rectangle in canvas pixels, edges inclusive of left/top.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static Rect fromSize(double left, double top, double width, double height) {
    return {left, top, left + width, top + height};
  }
  bool empty() const { return right <= left || bottom <= top; }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
  // overlaps() for rectangles known not to be empty.
  bool meets(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

inline double distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Direction in degrees counter-clockwise from the positive x axis, with y
// growing downward: 90 points up the screen.
inline double directionTo(double x1, double y1, double x2, double y2) {
  double deg = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
  return deg < 0 ? deg + 360.0 : deg;
}

}  // namespace rt
