// The thief: a cartoon hand in a plum glove and a striped burglar's sleeve
// that reaches in over the board to steal a slice. Its origin is the palm,
// where the stolen slice rides; the arm runs off the picture's far side.
#include <cmath>

#include "shapes.h"
#include "sprites.h"

namespace assetgen {

namespace {

const Rgb kGlove = hex(0x5e4887);
const Rgb kGloveInk = hex(0x2b1f40);
const Rgb kSleeve = hex(0x3b4570);
const Rgb kStripe = hex(0xf6efe4);

struct Finger {
  double x0, y0, x1, y1, r;
};

// Four fingers spread to the left round the palm and a thumb above, all
// curling in a little as if about to close on the slice.
const Finger kFingers[] = {{-10, -24, -48, -40, 9},
                           {-16, -8, -55, -15, 9.5},
                           {-16, 9, -54, 12, 9.5},
                           {-10, 24, -45, 38, 8.5},
                           {14, -26, -8, -60, 10}};

void sleevePath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 104, -30);
  cairo_curve_to(cr, 170, -32, 240, -40, 300, -38);
  cairo_line_to(cr, 300, 40);
  cairo_curve_to(cr, 240, 42, 170, 34, 104, 30);
  cairo_close_path(cr);
}

void cuffPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 80, -28);
  cairo_line_to(cr, 114, -38);
  cairo_curve_to(cr, 120, -38, 120, 38, 114, 38);
  cairo_line_to(cr, 80, 28);
  cairo_curve_to(cr, 76, 28, 76, -28, 80, -28);
  cairo_close_path(cr);
}

// Palm, wrist and fingers as one outline.
void gloveBodyPath(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 10, 0);
  cairo_scale(cr, 36, 34);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  roundedRectPath(cr, 28, -24, 56, 48, 16);
  for (const Finger& f : kFingers) capsulePath(cr, f.x0, f.y0, f.x1, f.y1, f.r);
}

void sleeve(Canvas& c) {
  cairo_t* cr = c.cr.get();
  sleevePath(cr);
  setSource(cr, kGloveInk);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  setSource(cr, kSleeve);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (double x = 118; x < 300; x += 34) {
    cairo_move_to(cr, x, -50);
    cairo_curve_to(cr, x + 3, -10, x + 3, 10, x, 50);
    cairo_line_to(cr, x + 15, 50);
    cairo_curve_to(cr, x + 18, 10, x + 18, -10, x + 15, -50);
    cairo_close_path(cr);
  }
  setSource(cr, kStripe);
  cairo_fill(cr);
  // Round shading: light along the top of the arm, shade underneath.
  cairo_rectangle(cr, 100, -45, 210, 90);
  fillWith(
      cr,
      linear(
          0, -40, 0, 40,
          {{0, {1, 1, 1}, 0.35}, {0.35, {1, 1, 1}, 0}, {0.7, kGloveInk, 0}, {1, kGloveInk, 0.45}}));
  cairo_restore(cr);
}

void glove(Canvas& c) {
  cairo_t* cr = c.cr.get();
  cuffPath(cr);
  setSource(cr, kGloveInk);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, -38, 0, 38,
                      {{0, lighten(kGlove, 0.35)}, {0.5, kGlove}, {1, darken(kGlove, 0.3)}}));
  cairo_move_to(cr, 96, -32);
  cairo_curve_to(cr, 100, -10, 100, 10, 96, 32);
  setSource(cr, lighten(kGlove, 0.5), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  // Strokes first so the fill leaves one outline round palm and fingers.
  gloveBodyPath(cr);
  setSource(cr, kGloveInk);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  gloveBodyPath(cr);
  fillWith(cr, radial(-20, -30, 10, 0, 0, 90,
                      {{0, lighten(kGlove, 0.4)}, {0.5, kGlove}, {1, darken(kGlove, 0.25)}}));
  // Creases where the fingers meet the palm, and shine along each finger.
  for (const Finger& f : kFingers) {
    const double dx = f.x1 - f.x0, dy = f.y1 - f.y0, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    const double bx = f.x0 + ux * 8, by = f.y0 + uy * 8;
    cairo_move_to(cr, bx - uy * f.r * 0.7, by + ux * f.r * 0.7);
    cairo_line_to(cr, bx + uy * f.r * 0.7, by - ux * f.r * 0.7);
    setSource(cr, kGloveInk, 0.55);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, f.x0 + ux * 14 + uy * f.r * 0.45, f.y0 + uy * 14 - ux * f.r * 0.45);
    cairo_line_to(cr, f.x1 + uy * f.r * 0.45, f.y1 - ux * f.r * 0.45);
    setSource(cr, {1, 1, 1}, 0.28);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The palm's pad, where the stolen slice will sit.
  circlePath(cr, 4, 2, 26);
  fillWith(cr, radial(0, -4, 2, 4, 2, 28, {{0, {1, 1, 1}, 0.22}, {1, {1, 1, 1}, 0}}));
}

}  // namespace

void drawHand(Canvas& c, bool fromRight) {
  cairo_t* cr = c.cr.get();
  cairo_save(cr);
  // The left-hand picture is the right one mirrored about the palm.
  if (!fromRight) cairo_scale(cr, -1, 1);
  softShadow(c, hex(0x2b1f40), 0.28, 7, 0, 10, [](cairo_t* l) {
    sleevePath(l);
    cuffPath(l);
    gloveBodyPath(l);
    cairo_fill(l);
  });
  sleeve(c);
  glove(c);
  cairo_restore(cr);
}

}  // namespace assetgen
