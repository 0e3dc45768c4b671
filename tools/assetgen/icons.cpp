/*
 * Traces each button picture from fixed fractions of s around (x, y), appending closed sub-paths
 * to the context's current path. Nothing here clears that path, sets a colour or paints, so the
 * caller starts a new path, calls one or more of these functions and then fills or strokes the
 * result. Y grows downwards, so an arc from pi to 2 * pi passes over the top. Bands and holes
 * depend on the direction of their contours, so reversing the order of points can fill a gap.
 */
#include "icons.h"

#include <cmath>

#include "shapes.h"

namespace assetgen {

void playIconPath(cairo_t* cr, double x, double y, double s) {
  // Shifted right a little so the triangle's weight, not its box, is centred.
  const double cx = x + 0.12 * s;
  // The three corners are curves that start and end on the straight sides, and closing the path
  // draws the left side. With s = 10 and x = 0 the shape runs from -5 to about 9.9.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - 0.62 * s, y - 0.82 * s);
  cairo_curve_to(cr, cx - 0.62 * s, y - 0.95 * s, cx - 0.5 * s, y - 0.98 * s, cx - 0.4 * s,
                 y - 0.9 * s);
  cairo_line_to(cr, cx + 0.78 * s, y - 0.1 * s);
  cairo_curve_to(cr, cx + 0.9 * s, y - 0.02 * s, cx + 0.9 * s, y + 0.02 * s, cx + 0.78 * s,
                 y + 0.1 * s);
  cairo_line_to(cr, cx - 0.4 * s, y + 0.9 * s);
  cairo_curve_to(cr, cx - 0.5 * s, y + 0.98 * s, cx - 0.62 * s, y + 0.95 * s, cx - 0.62 * s,
                 y + 0.82 * s);
  cairo_close_path(cr);
}

// Goes out along the outer edge, round the arrowhead and back along the inner edge, so the ring is
// one contour with a gap instead of two circles.
void restartIconPath(cairo_t* cr, double x, double y, double s) {
  const double outer = 0.86 * s, inner = 0.5 * s, mid = (outer + inner) / 2;
  const double a0 = -kPi / 2 + 0.55;     // the tail, just right of the top
  // The 1.5 radians left out are shared equally: the head takes 0.75 up to its tip, and 0.75 stays
  // open before the tail. The band itself covers about 274 degrees.
  const double a1 = a0 + 2 * kPi - 1.5;  // where the head begins
  const double head = 0.3 * s;           // how far the head overhangs the band
  const double tipAngle = a1 + 0.75;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, outer, a0, a1);
  // The head's base runs from 1.16 s to 0.2 s from the centre, 0.96 s wide against the band's 0.36
  // s. Its tip lies on the band's middle line, so the arrow seems to follow the circle.
  cairo_line_to(cr, x + (outer + head) * std::cos(a1), y + (outer + head) * std::sin(a1));
  cairo_line_to(cr, x + mid * std::cos(tipAngle), y + mid * std::sin(tipAngle));
  cairo_line_to(cr, x + (inner - head) * std::cos(a1), y + (inner - head) * std::sin(a1));
  cairo_arc_negative(cr, x, y, inner, a1, a0);
  cairo_close_path(cr);
}

void houseIconPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y - 0.9 * s);
  cairo_line_to(cr, x + 0.42 * s, y - 0.52 * s);
  // The chimney's two feet, at 0.42 s and 0.62 s, are points on the right roof slope. If the slope
  // changes, their heights of -0.52 s and -0.34 s must follow it.
  cairo_line_to(cr, x + 0.42 * s, y - 0.8 * s);
  cairo_line_to(cr, x + 0.62 * s, y - 0.8 * s);
  cairo_line_to(cr, x + 0.62 * s, y - 0.34 * s);
  cairo_line_to(cr, x + 0.95 * s, y - 0.05 * s);
  cairo_line_to(cr, x + 0.68 * s, y - 0.05 * s);
  cairo_line_to(cr, x + 0.68 * s, y + 0.85 * s);
  cairo_line_to(cr, x - 0.68 * s, y + 0.85 * s);
  cairo_line_to(cr, x - 0.68 * s, y - 0.05 * s);
  cairo_line_to(cr, x - 0.95 * s, y - 0.05 * s);
  cairo_close_path(cr);
}

// Its foot is at the same 0.85 s as the house's floor. It winds the same way as the house, so
// adding it to that path would not cut an opening; it has to be painted afterwards in another
// colour.
void houseDoorPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x - 0.22 * s, y + 0.85 * s);
  cairo_line_to(cr, x - 0.22 * s, y + 0.32 * s);
  cairo_arc(cr, x, y + 0.32 * s, 0.22 * s, kPi, 2 * kPi);
  cairo_line_to(cr, x + 0.22 * s, y + 0.85 * s);
  cairo_close_path(cr);
}

// Box and cone are one outline that ends at x - 0.05 s, leaving the right half free for the waves.
void speakerIconPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x - 0.9 * s, y - 0.3 * s);
  cairo_line_to(cr, x - 0.5 * s, y - 0.3 * s);
  cairo_line_to(cr, x - 0.05 * s, y - 0.78 * s);
  cairo_line_to(cr, x - 0.05 * s, y + 0.78 * s);
  cairo_line_to(cr, x - 0.5 * s, y + 0.3 * s);
  cairo_line_to(cr, x - 0.9 * s, y + 0.3 * s);
  cairo_close_path(cr);
}

// Two bands with middle radii of 0.38 s and 0.78 s, each 0.2 s thick. The outer one spans a
// slightly smaller angle and reaches x + 0.93 s.
void soundWavesPath(cairo_t* cr, double x, double y, double s) {
  const double spread = 0.8;
  for (int i = 0; i < 2; ++i) {
    const double r = (0.38 + 0.4 * i) * s, w = 0.1 * s;
    const double a = spread - 0.1 * i;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 0.05 * s, y, r + w, -a, a);
    // A half circle around the end of the band's middle line leads from the outer edge to the
    // inner one. The arc at -a does the same in reverse, which rounds both ends.
    cairo_arc(cr, x + 0.05 * s + r * std::cos(a), y + r * std::sin(a), w, a, a + kPi);
    cairo_arc_negative(cr, x + 0.05 * s, y, r - w, a, -a);
    cairo_arc(cr, x + 0.05 * s + r * std::cos(-a), y + r * std::sin(-a), w, -a + kPi, -a + 2 * kPi);
    cairo_close_path(cr);
  }
}

// The two bars overlap in the middle, so this needs the nonzero rule; even-odd would leave a hole
// at the crossing.
void crossIconPath(cairo_t* cr, double x, double y, double s) {
  const double d = 0.5 * s, w = 0.17 * s;
  capsulePath(cr, x - d, y - d, x + d, y + d, w);
  capsulePath(cr, x + d, y - d, x - d, y + d, w);
}

void pauseIconPath(cairo_t* cr, double x, double y, double s) {
  roundedRectPath(cr, x - 0.62 * s, y - 0.75 * s, 0.44 * s, 1.5 * s, 0.16 * s);
  roundedRectPath(cr, x + 0.18 * s, y - 0.75 * s, 0.44 * s, 1.5 * s, 0.16 * s);
}

// Borrows emblem 4, so a change to that emblem changes this icon too.
void heartIconPath(cairo_t* cr, double x, double y, double s) {
  emblemPath(cr, 4, x, y + 0.05 * s, s);
}

void iceCubeIconPath(cairo_t* cr, double x, double y, double s) {
  // Saving and restoring covers the rotation but not the path, so the tilted outline is still
  // there for the caller after the restore.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.2);
  roundedRectPath(cr, -0.7 * s, -0.7 * s, 1.4 * s, 1.4 * s, 0.3 * s);
  cairo_restore(cr);
}

void dropIconPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y - s);
  // The control point straight above the joint makes the side arrive vertically, so it runs into
  // the round bottom without a kink. The left side mirrors this.
  cairo_curve_to(cr, x + 0.2 * s, y - 0.5 * s, x + 0.7 * s, y - 0.1 * s, x + 0.7 * s, y + 0.35 * s);
  cairo_arc(cr, x, y + 0.35 * s, 0.7 * s, 0, kPi);
  cairo_curve_to(cr, x - 0.7 * s, y - 0.1 * s, x - 0.2 * s, y - 0.5 * s, x, y - s);
  cairo_close_path(cr);
}

void flameIconPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + 0.25 * s, y - 0.55 * s, x + 0.75 * s, y - 0.25 * s, x + 0.7 * s,
                 y + 0.3 * s);
  cairo_curve_to(cr, x + 0.66 * s, y + 0.75 * s, x + 0.3 * s, y + s, x, y + s);
  cairo_curve_to(cr, x - 0.3 * s, y + s, x - 0.66 * s, y + 0.75 * s, x - 0.7 * s, y + 0.3 * s);
  // From here the left side rises to a small second tip at (-0.3 s, -0.5 s), dips into a notch and
  // climbs to the main tip.
  cairo_curve_to(cr, x - 0.72 * s, y - 0.1 * s, x - 0.45 * s, y - 0.35 * s, x - 0.3 * s,
                 y - 0.5 * s);
  cairo_curve_to(cr, x - 0.25 * s, y - 0.2 * s, x - 0.1 * s, y - 0.2 * s, x - 0.05 * s,
                 y - 0.3 * s);
  cairo_curve_to(cr, x + 0.05 * s, y - 0.55 * s, x - 0.05 * s, y - 0.8 * s, x, y - s);
  cairo_close_path(cr);
}

void skipIconPath(cairo_t* cr, double x, double y, double s) {
  for (int i = 0; i < 2; ++i) {
    // The step equals a triangle's length, so the first tip touches the second's base at x - 0.23
    // s. The second tip ends at x + 0.49 s, just short of the bar at 0.56 s.
    const double left = x - 0.95 * s + i * 0.72 * s;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left, y - 0.62 * s);
    cairo_line_to(cr, left + 0.72 * s, y);
    cairo_line_to(cr, left, y + 0.62 * s);
    cairo_close_path(cr);
  }
  roundedRectPath(cr, x + 0.56 * s, y - 0.64 * s, 0.3 * s, 1.28 * s, 0.1 * s);
}

void giftIconPath(cairo_t* cr, double x, double y, double s) {
  roundedRectPath(cr, x - 0.75 * s, y - 0.2 * s, 1.5 * s, 1.05 * s, 0.12 * s);
  // The lid reaches 0.1 s below the box's top edge, so no gap can show between them.
  roundedRectPath(cr, x - 0.88 * s, y - 0.5 * s, 1.76 * s, 0.4 * s, 0.1 * s);
  // Side -1 and then 1 mirrors one bow loop about x; both stand on the lid's top edge.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - 0.5 * s);
    cairo_curve_to(cr, x + side * 0.2 * s, y - 1.05 * s, x + side * 0.75 * s, y - 1.0 * s,
                   x + side * 0.55 * s, y - 0.5 * s);
    cairo_close_path(cr);
  }
}

void arrowIconPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x - 0.85 * s, y - 0.28 * s);
  cairo_line_to(cr, x + 0.05 * s, y - 0.28 * s);
  cairo_line_to(cr, x + 0.05 * s, y - 0.72 * s);
  cairo_line_to(cr, x + 0.9 * s, y);
  cairo_line_to(cr, x + 0.05 * s, y + 0.72 * s);
  cairo_line_to(cr, x + 0.05 * s, y + 0.28 * s);
  cairo_line_to(cr, x - 0.85 * s, y + 0.28 * s);
  cairo_close_path(cr);
}

void padlockIconPath(cairo_t* cr, double x, double y, double s) {
  const double outer = 0.5 * s, inner = 0.27 * s, top = y - 0.12 * s;
  // The shackle: a band round from the body's left up over to its right.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, top, outer, kPi, 2 * kPi);
  // The legs go down to y, 0.1 s below the body's top, so the shackle and body join without a
  // seam.
  cairo_line_to(cr, x + outer, y);
  cairo_line_to(cr, x + inner, y);
  cairo_line_to(cr, x + inner, top);
  cairo_arc_negative(cr, x, top, inner, 2 * kPi, kPi);
  cairo_line_to(cr, x - inner, y);
  cairo_line_to(cr, x - outer, y);
  cairo_close_path(cr);
  roundedRectPath(cr, x - 0.8 * s, y - 0.1 * s, 1.6 * s, 1.0 * s, 0.22 * s);
  // The keyhole goes the other way round, so the nonzero fill leaves it open.
  cairo_new_sub_path(cr);
  // Since 0.7 pi is larger than 0.3 pi, Cairo takes a full turn off it and sweeps 288 degrees over
  // the top, leaving the circle open below for the slot.
  cairo_arc_negative(cr, x, y + 0.28 * s, 0.14 * s, 0.3 * kPi, 0.7 * kPi);
  cairo_line_to(cr, x - 0.07 * s, y + 0.62 * s);
  cairo_line_to(cr, x + 0.07 * s, y + 0.62 * s);
  cairo_close_path(cr);
}

void checkIconPath(cairo_t* cr, double x, double y, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x - 0.85 * s, y + 0.02 * s);
  cairo_line_to(cr, x - 0.55 * s, y - 0.3 * s);
  // The inner elbow, directly above the outer one at 0.7 s; the distance between them sets the
  // tick's thickness at the bend.
  cairo_line_to(cr, x - 0.22 * s, y + 0.04 * s);
  cairo_line_to(cr, x + 0.55 * s, y - 0.78 * s);
  cairo_line_to(cr, x + 0.88 * s, y - 0.46 * s);
  cairo_line_to(cr, x - 0.22 * s, y + 0.7 * s);
  cairo_close_path(cr);
}

}  // namespace assetgen
