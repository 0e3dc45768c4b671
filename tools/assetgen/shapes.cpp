/*
 * Turns ring slices, emblems and small shapes into cairo paths, adding each to the context's
 * current path without painting it. Nearly every builder starts with cairo_new_sub_path, so
 * several shapes can be gathered in one path with no line joining them. Many outlines are chains
 * of arcs whose straight sides come from cairo itself, which draws a line from the current point
 * to the start of the next arc. The dice at the end keep their own state and touch no path.
 */
#include "shapes.h"

#include <cmath>

namespace assetgen {

// Kinds sit 60 degrees apart: kind 1 gives -90 degrees, kind 2 gives -30 and kind 4 gives 90,
// straight down. The kind is not range-checked; 7 would point the same way as 1.
double kindAngle(int kind) { return -kPi / 2 + (kind - 1) * kPi / 3; }

void sectorPath(cairo_t* cr, double a0, double a1, double inner, double outer, double seam,
                double corner) {
  // The asin arguments must stay within 1, so seam may not exceed inner, and outer must be at
  // least seam + 2 * corner. With seam 0.9, corner 5 and radii 36 and 86, the corner centres lie
  // about 4.2 degrees inside the edge at the outer arc and 8.3 at the inner one.
  const double c = corner;
  // Each corner is a small circle tangent to the straight edge (a line
  // parallel to the sector's radial edge, `seam` inside it) and to the arc.
  // Its centre sits `seam + c` from the radial line, at `outer - c` from the
  // ring centre for the outer corners and `inner + c` for the inner ones.
  const double po = a0 + std::asin((seam + c) / (outer - c));
  const double qo = a1 - std::asin((seam + c) / (outer - c));
  // This pi is the angle of the inner corner at a0, not the constant, which is kPi.
  const double pi = a0 + std::asin((seam + c) / (inner + c));
  const double qi = a1 - std::asin((seam + c) / (inner + c));
  const double ro = outer - c;
  const double ri = inner + c;

  // The outline runs clockwise along the outer arc, in along the a1 edge, back along the inner arc
  // and out along the a0 edge when the path closes.
  cairo_new_sub_path(cr);
  cairo_arc(cr, ro * std::cos(po), ro * std::sin(po), c, a0 - kPi / 2, po);
  cairo_arc(cr, 0, 0, outer, po, qo);
  cairo_arc(cr, ro * std::cos(qo), ro * std::sin(qo), c, qo, a1 + kPi / 2);
  cairo_arc(cr, ri * std::cos(qi), ri * std::sin(qi), c, a1 + kPi / 2, qi + kPi);
  // The inner arc runs from the larger angle to the smaller; plain cairo_arc would go the long way
  // round the ring.
  cairo_arc_negative(cr, 0, 0, inner, qi, pi);
  cairo_arc(cr, ri * std::cos(pi), ri * std::sin(pi), c, pi + kPi, a0 + 3 * kPi / 2);
  cairo_close_path(cr);
}

void kindSectorPath(cairo_t* cr, int kind, double inner, double outer) {
  const double a = kindAngle(kind);
  // Thirty degrees either side of the centre. Each slice gives up its own seam, so neighbours end
  // up 1.8 apart. The rounding is fixed at 5, so a band needs a depth of at least 10.
  sectorPath(cr, a - kPi / 6, a + kPi / 6, inner, outer, kSeam, 5);
}

namespace {

void dotsPath(cairo_t* cr, double x, double y, double s) {
  const double pts[3][2] = {{0, -0.5}, {-0.55, 0.42}, {0.55, 0.42}};
  for (const auto& p : pts) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + p[0] * s, y + p[1] * s, 0.36 * s, 0, 2 * kPi);
  }
}

// Three slanted sprinkles side by side.
void stripesPath(cairo_t* cr, double x, double y, double s) {
  const double dx = std::cos(-kPi / 3), dy = std::sin(-kPi / 3);
  // The stripes lean 60 degrees up to the right, and (px, py) is the direction across them.
  // Centres 0.55 * s apart with a radius of 0.2 * s leave gaps of 0.15 * s.
  const double px = -dy, py = dx;
  for (int i = -1; i <= 1; ++i) {
    const double cx = x + i * 0.55 * s * px;
    const double cy = y + i * 0.55 * s * py;
    const double half = (i == 0 ? 0.78 : 0.6) * s;
    capsulePath(cr, cx - half * dx, cy - half * dy, cx + half * dx, cy + half * dy, 0.2 * s);
  }
}

void heartPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  // Starts at the bottom tip and goes up the left side to the notch. The right side uses the same
  // numbers mirrored and in reverse order, so change them in pairs.
  cairo_move_to(cr, x, y + 0.9 * s);
  cairo_curve_to(cr, x - 0.25 * s, y + 0.66 * s, x - s, y + 0.22 * s, x - s, y - 0.3 * s);
  cairo_curve_to(cr, x - s, y - 0.78 * s, x - 0.32 * s, y - 1.0 * s, x, y - 0.52 * s);
  cairo_curve_to(cr, x + 0.32 * s, y - 1.0 * s, x + s, y - 0.78 * s, x + s, y - 0.3 * s);
  cairo_curve_to(cr, x + s, y + 0.22 * s, x + 0.25 * s, y + 0.66 * s, x, y + 0.9 * s);
  cairo_close_path(cr);
}

// An open spiral, wound out from the centre.
void swirlPath(cairo_t* cr, double x, double y, double s) {
  const double turns = 1.8;
  const int samples = 80;
  cairo_new_sub_path(cr);
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    // The 1.8 turns over 80 steps make about 8 degrees a step, fine enough to look curved. The
    // path stays open, as closing it would draw a line from the rim to the centre.
    const double a = -kPi / 2 + t * turns * 2 * kPi;
    const double r = (0.05 + 0.85 * t) * s;
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
}

// A cut gem: flat table on top, pointed below.
void diamondPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x - 0.48 * s, y - 0.72 * s);
  cairo_line_to(cr, x + 0.48 * s, y - 0.72 * s);
  cairo_line_to(cr, x + 0.95 * s, y - 0.18 * s);
  cairo_line_to(cr, x, y + 0.92 * s);
  cairo_line_to(cr, x - 0.95 * s, y - 0.18 * s);
  cairo_close_path(cr);
}

}  // namespace

void emblemPath(cairo_t* cr, int kind, double x, double y, double size) {
  switch (kind) {
    case 1:
      dotsPath(cr, x, y, size);
      break;
    case 2:
      stripesPath(cr, x, y, size);
      break;
    case 3:
      // A star reaches further above its centre than below it. The shift of 0.08 balances that: it
      // spans about -0.97 to 0.93 of size.
      starPath(cr, x, y + 0.08 * size, 1.05 * size, 0.45 * size);
      break;
    case 4:
      heartPath(cr, x, y, size);
      break;
    case 5:
      swirlPath(cr, x, y, size);
      break;
    case 6:
      diamondPath(cr, x, y, size);
      break;
    // An unknown kind adds nothing and leaves the current path as it was.
    default:
      break;
  }
}

bool emblemIsStroked(int kind) { return kind == 5; }

void sparklePath(cairo_t* cr, double x, double y, double s) {
  // Both control points of each side share one spot near the centre, which pulls the side inwards:
  // its middle passes 0.23 * s from the centre on each axis. A larger k makes a fatter twinkle.
  const double k = 0.14 * s;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + s, y);
  cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + s);
  cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - s, y);
  cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - s);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double x, double y, double outer, double inner, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, alternating outer and inner. Rotation is in radians, and at 0
    // the first point is straight up.
    const double a = -kPi / 2 + rotation + i * kPi / 5;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius r must not exceed half the shorter side, or the corner arcs overlap.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void capsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
  // The ends reach radius beyond both points. When the points coincide, atan2 gives 0 and the two
  // half circles form a full circle.
  const double a = std::atan2(y1 - y0, x1 - x0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, radius, a - kPi / 2, a + kPi / 2);
  cairo_arc(cr, x0, y0, radius, a + kPi / 2, a + 3 * kPi / 2);
  cairo_close_path(cr);
}

void scallopedCirclePath(cairo_t* cr, double x, double y, double radius, int count, double depth,
                         double phase) {
  const int samples = count * 16;
  cairo_new_sub_path(cr);
  for (int i = 0; i < samples; ++i) {
    const double a = 2 * kPi * i / samples;
    // The absolute cosine has one hump per scallop and lets odd counts meet at the seam too. Its
    // square root broadens the humps and sharpens the valleys, and the edge stays between radius -
    // depth and radius.
    const double bump = std::abs(std::cos(count * a / 2 + phase));
    const double r = radius - depth + depth * std::sqrt(bump);
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

double Dice::unit() {
  // Each call advances the state, so an added or removed draw changes every later number from the
  // same dice. The top 24 bits divided by 2^24 keep the result below 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ >> 8) / 16777216.0;
}

}  // namespace assetgen
