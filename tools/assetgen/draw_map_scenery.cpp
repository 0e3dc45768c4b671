/*
 * Paints the small props of the level map, each by a function that takes a canvas and an anchor
 * point and layers its shapes from back to front. The standing props rest on y and build upwards,
 * towards smaller y, with offsets multiplied by s; the balloon is placed by its basket, and the
 * badge is centred at a fixed size. A typical shape is a path that is outlined, kept, and then
 * filled over the outline. Every function draws through the Cairo context held by the canvas, so a
 * path, dash or line cap left behind would carry into the next shape.
 */
#include <cmath>

#include "map_scenery.h"
#include "palette.h"
#include "shapes.h"

namespace assetgen {

namespace {

const Rgb kInk = hex(0x5a2a4a);

void groundShadow(Canvas& c, double x, double y, double w) {
  cairo_t* cr = c.cr.get();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w, w * 0.28);
  circlePath(cr, 0, 0, 1);
  // Cairo keeps the current path across a restore, so the flattened circle survives while the
  // gradient below is laid in unsquashed units. With w = 20 the ellipse is 40 wide and 11.2 high,
  // and the tint fades to nothing at its left and right ends.
  cairo_restore(cr);
  fillWith(cr, radial(x, y, 0, w, {{0, kInk, 0.28}, {1, kInk, 0}}));
}

// Needs a current path and leaves it in place for the caller to fill. That fill hides the inner
// half of the stroke, so a width of 2 shows as about 1 unit of outline. The callers here pass
// widths without s, which keeps outlines equally thick on large and small props.
void inked(cairo_t* cr, Rgb line, double width) {
  setSource(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

void shinyCircle(cairo_t* cr, double x, double y, double r, Rgb colour) {
  circlePath(cr, x, y, r);
  inked(cr, ink(colour), 2);
  // The highlight circle lies up and to the left but wholly inside the outer one: its centre is
  // about 0.53 r away and its radius is 0.1 r. Moving it past the rim would leave part of the disc
  // outside the gradient's cone.
  fillWith(cr, radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r,
                      {{0, lighten(colour, 0.6)}, {0.6, colour}, {1, darken(colour, 0.15)}}));
}

}  // namespace

void lollipopTree(Canvas& c, double x, double y, double s, Rgb colour) {
  cairo_t* cr = c.cr.get();
  groundShadow(c, x, y, 18 * s);
  capsulePath(cr, x, y - 2 * s, x, y - 48 * s, 3.2 * s);
  inked(cr, hex(0xc9a27a), 1.5);
  setSource(cr, hex(0xfff8ee));
  cairo_fill(cr);
  // The head's lower edge is at y - 40 * s, so it covers the top 8 * s of the stick, which ends at
  // y - 48 * s.
  const double cy = y - 62 * s, r = 22 * s;
  shinyCircle(cr, x, cy, r, colour);
  // The swirl of a twisted lollipop.
  cairo_new_path(cr);
  for (int i = 0; i <= 60; ++i) {
    // t runs from 0 to 1 and sets both angle and radius, giving two full turns that end at 0.85 r,
    // inside the rim. The path was just cleared, so the first line_to only sets the starting
    // point.
    const double t = i / 60.0, a = t * 4 * kPi;
    cairo_line_to(cr, x + r * 0.85 * t * std::cos(a), cy + r * 0.85 * t * std::sin(a));
  }
  setSource(cr, {1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 3.2 * s);
  cairo_stroke(cr);
  circlePath(cr, x - r * 0.4, cy - r * 0.45, r * 0.18);
  setSource(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
}

void candyCane(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  groundShadow(c, x, y, 12 * s);
  // Stroking consumes the path, so the cane is rebuilt before each of the three passes. The arc
  // runs from kPi to 2 * kPi, which passes over the top because y grows downwards, and ends 20 * s
  // to the right of the stem.
  const auto cane = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 44 * s);
    cairo_arc(cr, x + 10 * s, y - 44 * s, 10 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 20 * s, y - 38 * s);
  };
  cane();
  setSource(cr, ink(hex(0xff4f7a)));
  cairo_set_line_width(cr, 10 * s);
  cairo_stroke(cr);
  cane();
  setSource(cr, {1, 1, 1});
  // Laid over the 10 * s pass, this leaves 1.5 * s of the darker colour showing along each side.
  // The dashed pass keeps this same width.
  cairo_set_line_width(cr, 7 * s);
  cairo_stroke(cr);
  const double dash[] = {5 * s, 5 * s};
  cane();
  cairo_set_dash(cr, dash, 2, 0);
  // Butt ends keep the stripes apart. Round ends would add 3.5 * s to both ends of a dash, 7 * s
  // in all, and close the 5 * s gaps.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  setSource(cr, hex(0xff4f7a));
  cairo_stroke(cr);
  // Dashes and caps belong to the shared context, so the dash must be switched off here or later
  // strokes would be broken up. The cap is set to round, not put back to whatever it was before.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void gumdrop(Canvas& c, double x, double y, double s, Rgb colour) {
  cairo_t* cr = c.cr.get();
  groundShadow(c, x, y, 16 * s);
  cairo_move_to(cr, x - 15 * s, y);
  // The control points sit 26 * s up, but the curve itself peaks at three quarters of that, 19.5 *
  // s above y.
  cairo_curve_to(cr, x - 16 * s, y - 26 * s, x + 16 * s, y - 26 * s, x + 15 * s, y);
  cairo_close_path(cr);
  inked(cr, ink(colour), 2);
  fillWith(cr, linear(0, y - 22 * s, 0, y, {{0, lighten(colour, 0.5)}, {1, colour}}));
  // Sugar crystals.
  Dice dice(static_cast<std::uint32_t>(x * 7 + y));
  for (int i = 0; i < 7; ++i)
    circlePath(cr, x + dice.range(-10, 10) * s, y - dice.range(4, 16) * s, 1.1 * s);
  setSource(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
}

void snowyPine(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  const Rgb pine = hex(0x4fbfa8);
  groundShadow(c, x, y, 20 * s);
  cairo_rectangle(cr, x - 4 * s, y - 12 * s, 8 * s, 12 * s);
  inked(cr, hex(0x6e4a3a), 1.5);
  setSource(cr, hex(0xa0704e));
  cairo_fill(cr);
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers are drawn from the bottom up. Bases rise by 18 * s while each tier is 28 * s high, so
    // a tier hides the top 10 * s of the one below; half widths go 26, 20, 14.
    const double base = y - 10 * s - tier * 18 * s, w = (26 - tier * 6) * s, h = 28 * s;
    cairo_move_to(cr, x - w, base);
    cairo_line_to(cr, x, base - h);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    inked(cr, ink(pine), 2);
    fillWith(cr, linear(x - w, 0, x + w, 0, {{0, lighten(pine, 0.25)}, {1, darken(pine, 0.15)}}));
    // Snow resting on the tier.
    cairo_move_to(cr, x - w * 0.55, base - h * 0.45);
    // The snow's corners lie exactly on the slopes: at 0.45 of the height a triangle has 0.55 of
    // its half width left. Change one factor and the other must follow, or the snow leaves the
    // tier.
    cairo_line_to(cr, x, base - h);
    cairo_line_to(cr, x + w * 0.55, base - h * 0.45);
    cairo_curve_to(cr, x + w * 0.3, base - h * 0.3, x + w * 0.1, base - h * 0.5, x,
                   base - h * 0.38);
    cairo_curve_to(cr, x - w * 0.15, base - h * 0.5, x - w * 0.35, base - h * 0.3, x - w * 0.55,
                   base - h * 0.45);
    cairo_close_path(cr);
    setSource(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

void iceCrystal(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  groundShadow(c, x, y, 14 * s);
  // Offset, height and half width of each spike. The tall middle one comes first so that the
  // shorter side spikes overlap its foot.
  const double spikes[][3] = {{0, 40, 9}, {-11, 26, 7}, {11, 30, 7}};
  for (const auto& k : spikes) {
    const double bx = x + k[0] * s, h = k[1] * s, w = k[2] * s;
    cairo_move_to(cr, bx - w, y);
    cairo_line_to(cr, bx - w * 0.8, y - h * 0.75);
    cairo_line_to(cr, bx, y - h);
    cairo_line_to(cr, bx + w * 0.8, y - h * 0.75);
    cairo_line_to(cr, bx + w, y);
    cairo_close_path(cr);
    inked(cr, hex(0x3f8fc0), 1.6);
    fillWith(cr, linear(bx - w, 0, bx + w, 0,
                        {{0, hex(0xffffff)}, {0.5, hex(0xbfeeff)}, {1, hex(0x7cc8ee)}}));
  }
}

void snowman(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  groundShadow(c, x, y, 20 * s);
  const Rgb snow = hex(0xf4fbff);
  shinyCircle(cr, x, y - 16 * s, 17 * s, snow);
  shinyCircle(cr, x, y - 42 * s, 12 * s, snow);
  for (int side = -1; side <= 1; side += 2) circlePath(cr, x + side * 4 * s, y - 44 * s, 1.6 * s);
  setSource(cr, kInk);
  cairo_fill(cr);
  cairo_move_to(cr, x, y - 41 * s);
  cairo_line_to(cr, x + 9 * s, y - 39 * s);
  cairo_line_to(cr, x, y - 38 * s);
  cairo_close_path(cr);
  setSource(cr, hex(0xff9a3a));
  cairo_fill(cr);
  // The scarf covers the join of the two balls: the head reaches down to y - 30 * s and the body
  // up to y - 33 * s.
  roundedRectPath(cr, x - 12 * s, y - 33 * s, 24 * s, 5 * s, 2.5 * s);
  setSource(cr, hex(0xff7fa8));
  cairo_fill(cr);
}

void cherryTree(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  groundShadow(c, x, y, 22 * s);
  cairo_move_to(cr, x - 4 * s, y);
  cairo_curve_to(cr, x - 3 * s, y - 20 * s, x - 5 * s, y - 30 * s, x - 2 * s, y - 40 * s);
  cairo_line_to(cr, x + 4 * s, y - 40 * s);
  cairo_curve_to(cr, x + 3 * s, y - 30 * s, x + 5 * s, y - 20 * s, x + 5 * s, y);
  cairo_close_path(cr);
  inked(cr, hex(0x6e3a22), 1.5);
  setSource(cr, hex(0xa0603a));
  cairo_fill(cr);
  const Rgb leaf = hex(0x8fcf6a);
  // Offset from the anchor and radius, with upward offsets already negative. Later puffs cover
  // earlier ones, and the last hangs to y - 32 * s, hiding the trunk's top at y - 40 * s.
  const double puffs[][3] = {{-14, -50, 15}, {14, -52, 15}, {0, -64, 17}, {0, -46, 14}};
  for (const auto& p : puffs) shinyCircle(cr, x + p[0] * s, y + p[1] * s, p[2] * s, leaf);
  const double cherries[][2] = {{-12, -56}, {8, -66}, {16, -48}, {-2, -44}, {-18, -44}};
  for (const auto& k : cherries)
    shinyCircle(cr, x + k[0] * s, y + k[1] * s, 3.6 * s, hex(0xe8455e));
}

void littlePie(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  const Bakery& b = bakery();
  groundShadow(c, x, y, 22 * s);
  cairo_move_to(cr, x - 22 * s, y - 10 * s);
  cairo_line_to(cr, x + 22 * s, y - 10 * s);
  cairo_line_to(cr, x + 18 * s, y);
  cairo_line_to(cr, x - 18 * s, y);
  cairo_close_path(cr);
  inked(cr, ink(b.crustDeep), 1.8);
  setSource(cr, b.crustDeep);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y - 11 * s);
  cairo_scale(cr, 23 * s, 8 * s);
  circlePath(cr, 0, 0, 1);
  // Restored before stroking, because a pen used under the uneven scale would draw a line thicker
  // at the sides than at the top and bottom.
  cairo_restore(cr);
  inked(cr, ink(b.crustDeep), 1.8);
  fillWith(cr, linear(0, y - 19 * s, 0, y - 3 * s, {{0, lighten(b.crust, 0.4)}, {1, b.crust}}));
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, x + i * 8 * s - 3 * s, y - 17 * s);
    cairo_line_to(cr, x + i * 8 * s + 3 * s, y - 5 * s);
  }
  setSource(cr, b.crustDeep, 0.6);
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  // Steam: the pies are fresh from the oven.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, x + i * 6 * s, y - 22 * s);
    cairo_curve_to(cr, x + i * 6 * s - 4 * s, y - 28 * s, x + i * 6 * s + 4 * s, y - 32 * s,
                   x + i * 6 * s, y - 38 * s);
  }
  setSource(cr, {1, 1, 1}, 0.75);
  cairo_set_line_width(cr, 2.4 * s);
  cairo_stroke(cr);
}

void cookieStone(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  groundShadow(c, x, y, 16 * s);
  cairo_save(cr);
  cairo_translate(cr, x, y - 5 * s);
  cairo_scale(cr, 16 * s, 7 * s);
  circlePath(cr, 0, 0, 1);
  cairo_restore(cr);
  inked(cr, hex(0x8a5a2a), 1.6);
  // The gradient spans the ellipse exactly: centre y - 5 * s, half height 7 * s, hence y - 12 * s
  // to y + 2 * s.
  fillWith(cr, linear(0, y - 12 * s, 0, y + 2 * s, {{0, hex(0xf2c48d)}, {1, hex(0xc98545)}}));
  const double chips[][2] = {{-7, -6}, {5, -7}, {0, -3}, {9, -3}};
  for (const auto& k : chips) circlePath(cr, x + k[0] * s, y + k[1] * s, 1.8 * s);
  setSource(cr, hex(0x6b3a22));
  cairo_fill(cr);
}

void cupcakeBalloon(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  // Here (x, y) is the basket, hanging under a frosted cupcake balloon.
  for (int side = -1; side <= 1; side += 2) {
    // The ropes go first, so the basket hides their lower ends and the cupcake's wrapper their
    // upper ones.
    cairo_move_to(cr, x + side * 8 * s, y - 8 * s);
    cairo_line_to(cr, x + side * 22 * s, y - 40 * s);
  }
  setSource(cr, hex(0x8a6a5a));
  cairo_set_line_width(cr, 1.4 * s);
  cairo_stroke(cr);
  roundedRectPath(cr, x - 10 * s, y - 10 * s, 20 * s, 14 * s, 3 * s);
  inked(cr, hex(0x8a5a2a), 1.5);
  setSource(cr, hex(0xd9a06a));
  cairo_fill(cr);
  cairo_move_to(cr, x - 26 * s, y - 44 * s);
  cairo_line_to(cr, x + 26 * s, y - 44 * s);
  cairo_line_to(cr, x + 20 * s, y - 30 * s);
  cairo_line_to(cr, x - 20 * s, y - 30 * s);
  cairo_close_path(cr);
  inked(cr, hex(0xd9537f), 1.8);
  fillWith(cr, linear(0, y - 44 * s, 0, y - 30 * s, {{0, hex(0xffe3ee)}, {1, hex(0xf5a8c6)}}));
  const double puffs[][3] = {
      {-18, -52, 14}, {18, -52, 14}, {0, -58, 18}, {-8, -74, 13}, {8, -76, 12}};
  for (const auto& p : puffs) shinyCircle(cr, x + p[0] * s, y + p[1] * s, p[2] * s, hex(0xb8f0e0));
  shinyCircle(cr, x, y - 92 * s, 5 * s, hex(0xe8455e));
}

void lockedBadge(Canvas& c, double x, double y, double alpha) {
  cairo_t* l = c.cr.get();
  cairo_save(l);
  // The clip bounds the group's temporary surface. The ring needs 46 plus half its 4 px line, 48,
  // so the 52 px half width leaves a margin.
  cairo_rectangle(l, x - 52, y - 52, 104, 104);
  cairo_clip(l);
  // Everything up to the pop is drawn as one picture and faded once. Applying alpha to each shape
  // instead would let the ring and shackle show through the lock.
  cairo_push_group(l);
  circlePath(l, x, y, 46);
  setSource(l, {1, 1, 1}, 0.55);
  cairo_fill_preserve(l);
  const double dash[] = {8, 7};
  cairo_set_dash(l, dash, 2, 0);
  setSource(l, hex(0xb39ad8));
  cairo_set_line_width(l, 4);
  cairo_stroke(l);
  cairo_set_dash(l, nullptr, 0, 0);
  // A padlock: the next levels are still shut.
  cairo_new_path(l);
  // The upper half circle ends level with the lock body's top edge, and the body is painted
  // afterwards over those ends.
  cairo_arc(l, x, y - 6, 11, kPi, 2 * kPi);
  setSource(l, hex(0x9a86c0));
  cairo_set_line_width(l, 5);
  cairo_stroke(l);
  roundedRectPath(l, x - 16, y - 6, 32, 26, 6);
  setSource(l, hex(0xb39ad8));
  cairo_fill(l);
  circlePath(l, x, y + 6, 4);
  setSource(l, {1, 1, 1});
  cairo_fill(l);
  cairo_pop_group_to_source(l);
  cairo_paint_with_alpha(l, alpha);
  cairo_restore(l);
}

}  // namespace assetgen
