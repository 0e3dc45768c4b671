// The map's two mascots (170 x 170, centred): a penguin baker in a mint
// scarf holding a cupcake, and a cheerful pie in a chef's hat.
#include <cmath>

#include "palette.h"
#include "shapes.h"
#include "sprites.h"

namespace assetgen {

namespace {

// Outlines both mascots, and also colours their eyes and tints their shadows.
const Rgb kInk = hex(0x2e2240);

// Strokes first and fills second, so only the outer half of the line stays visible, 1.3 px at the
// default width. When several overlapping circles share one path, the fill also hides the outlines
// inside the group and they read as a single shape.
void inkedFill(cairo_t* cr, const Pattern& fill, double width = 2.6) {
  setSource(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  fillWith(cr, fill);
}

void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path, Cairo would join the arc to the previous point with a straight line.
  // The scale is undone before the caller strokes, so the outline keeps an even width. Both radii
  // must be non-zero, as a zero scale puts the context into an error state.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Big shiny cartoon eyes, blush and a smile: the same friendly face on both.
void face(cairo_t* cr, double x, double y, double spacing, double size) {
  for (int side = -1; side <= 1; side += 2) {
    const double ex = x + side * spacing;
    ellipsePath(cr, ex, y, size * 0.8, size);
    setSource(cr, kInk);
    cairo_fill(cr);
    // The glints use the same offsets for both eyes, so the light seems to come from one side. The
    // blush below is multiplied by side and so mirrors outwards: with spacing 15 and size 7 it
    // sits 21.3 px from the middle.
    circlePath(cr, ex - size * 0.25, y - size * 0.35, size * 0.32);
    circlePath(cr, ex + size * 0.3, y + size * 0.35, size * 0.14);
    setSource(cr, {1, 1, 1});
    cairo_fill(cr);
    ellipsePath(cr, ex + side * size * 0.9, y + size * 1.5, size * 0.9, size * 0.55);
    setSource(cr, hex(0xff7fa8), 0.55);
    cairo_fill(cr);
  }
}

void smile(cairo_t* cr, double x, double y, double w) {
  cairo_move_to(cr, x - w, y);
  // The curve dips three quarters of the way to its control points, 0.6 w, so w = 10 gives a mouth
  // 6 px deep. The tongue's lower edge, 0.45 w + 0.15 w, just meets that lowest point.
  cairo_curve_to(cr, x - w * 0.5, y + w * 0.8, x + w * 0.5, y + w * 0.8, x + w, y);
  cairo_close_path(cr);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke_preserve(cr);
  setSource(cr, hex(0xd9475f));
  cairo_fill(cr);
  ellipsePath(cr, x, y + w * 0.45, w * 0.35, w * 0.15);
  setSource(cr, hex(0xff9aa8));
  cairo_fill(cr);
}

// A puffy chef's hat whose band sits at (x, bandY).
void chefHat(Canvas& c, double x, double bandY, double w, double tilt) {
  cairo_t* cr = c.cr.get();
  cairo_save(cr);
  cairo_translate(cr, x, bandY);
  cairo_rotate(cr, tilt);
  // Origin and tilt are set by the transform above, so the outline is written relative to the band
  // and scales with w. It is rebuilt for the shadow, the stroke and the fill because each of them
  // uses up the path. The top lies 1.1 w above the origin.
  const auto puff = [w](cairo_t* l) {
    circlePath(l, -w * 0.32, -w * 0.52, w * 0.34);
    circlePath(l, w * 0.32, -w * 0.52, w * 0.34);
    circlePath(l, 0, -w * 0.72, w * 0.38);
    roundedRectPath(l, -w * 0.44, -w * 0.5, w * 0.88, w * 0.5, w * 0.1);
  };
  softShadow(c, kInk, 0.25, 3, 0, 2, [&](cairo_t* l) {
    puff(l);
    cairo_fill(l);
  });
  puff(cr);
  setSource(cr, kInk);
  // The fill that follows covers the inner half and all the lines where the puffs overlap, leaving
  // a 2.5 px outline round the whole.
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  puff(cr);
  fillWith(cr, radial(-w * 0.2, -w * 0.8, 2, 0, -w * 0.5, w,
                      {{0, {1, 1, 1}}, {0.7, hex(0xf7f4fb)}, {1, hex(0xdcd5ea)}}));
  roundedRectPath(cr, -w * 0.48, -w * 0.2, w * 0.96, w * 0.26, w * 0.08);
  inkedFill(cr, linear(0, -w * 0.2, 0, w * 0.06, {{0, {1, 1, 1}}, {1, hex(0xe2dcef)}}));
  for (int i = -1; i <= 1; ++i) {
    // The pleats start just above the band's top edge at -0.2 w and lean slightly together as they
    // rise.
    cairo_move_to(cr, i * w * 0.2, -w * 0.25);
    cairo_line_to(cr, i * w * 0.16, -w * 0.55);
  }
  setSource(cr, hex(0xcfc6e2));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void drawPenguin(Canvas& c) {
  cairo_t* cr = c.cr.get();
  const Rgb coat = hex(0x34406a), belly = hex(0xfdfbff), beak = hex(0xffa43a);
  // The scarf's colour comes from the shared theme table, so a change to theme 2 recolours the
  // penguin too.
  const Rgb scarf = theme(2).base;
  // Drawn a little smaller than laid out, so the hat's puff stays inside.
  cairo_save(cr);
  // A point at height y lands at 0.92 y + 5. The tilted hat with its outline reaches about -95,
  // beyond the picture's edge at -85; after the transform it is near -82.
  cairo_translate(cr, 0, 5);
  cairo_scale(cr, 0.92, 0.92);
  softShadow(c, kInk, 0.3, 4, 0, 3, [](cairo_t* l) {
    ellipsePath(l, 0, 72, 48, 8);
    cairo_fill(l);
  });
  // Feet, flippers, body.
  for (int side = -1; side <= 1; side += 2) {
    // The feet and the left flipper come before the body, which then hides their inner ends.
    ellipsePath(cr, side * 20, 68, 16, 8);
    inkedFill(cr, linear(0, 60, 0, 76, {{0, lighten(beak, 0.3)}, {1, darken(beak, 0.15)}}));
  }
  cairo_move_to(cr, -40, 0);
  cairo_curve_to(cr, -62, 10, -66, 30, -58, 42);
  cairo_curve_to(cr, -50, 40, -42, 30, -38, 22);
  cairo_close_path(cr);
  inkedFill(cr, linear(-60, 0, -40, 40, {{0, lighten(coat, 0.25)}, {1, coat}}));
  ellipsePath(cr, 0, 12, 48, 58);
  inkedFill(cr, radial(-18, -20, 5, 0, 12, 70,
                       {{0, lighten(coat, 0.35)}, {0.6, coat}, {1, darken(coat, 0.3)}}));
  // The white belly and face, one heart-topped patch as penguins wear.
  cairo_move_to(cr, 0, -14);
  // The outline starts at the dip between the two lobes and runs down the left side, then up the
  // right with the same numbers mirrored. An edit to one half needs the matching edit in the
  // other. It gets a plain fill, so no dark line separates it from the coat.
  cairo_curve_to(cr, -14, -36, -40, -30, -36, -6);
  cairo_curve_to(cr, -42, 24, -32, 60, 0, 66);
  cairo_curve_to(cr, 32, 60, 42, 24, 36, -6);
  cairo_curve_to(cr, 40, -30, 14, -36, 0, -14);
  cairo_close_path(cr);
  fillWith(cr,
           radial(-10, -10, 4, 0, 20, 60, {{0, belly}, {0.8, hex(0xeef1fa)}, {1, hex(0xd3d8ea)}}));
  face(cr, 0, -14, 15, 7);
  // Beak.
  cairo_move_to(cr, -9, -2);
  cairo_curve_to(cr, -4, -6, 4, -6, 9, -2);
  cairo_curve_to(cr, 5, 6, -5, 6, -9, -2);
  cairo_close_path(cr);
  inkedFill(cr, linear(0, -6, 0, 6, {{0, lighten(beak, 0.4)}, {1, beak}}), 2);
  // The mint scarf, one end hanging down.
  cairo_move_to(cr, -40, 14);
  cairo_curve_to(cr, -20, 24, 20, 24, 40, 14);
  cairo_line_to(cr, 38, 26);
  cairo_curve_to(cr, 20, 36, -20, 36, -38, 26);
  cairo_close_path(cr);
  inkedFill(cr, linear(0, 14, 0, 36, {{0, lighten(scarf, 0.3)}, {1, darken(scarf, 0.15)}}), 2.2);
  // Drawn after the loop round the neck so that its top overlaps it, and before the cupcake, which
  // covers its lower end.
  roundedRectPath(cr, 14, 26, 14, 30, 5);
  inkedFill(cr, linear(0, 26, 0, 56, {{0, scarf}, {1, darken(scarf, 0.2)}}), 2.2);
  // A cupcake held up in the right flipper.
  const double cx = 34, cy = 44;
  cairo_move_to(cr, cx - 14, cy);
  cairo_line_to(cr, cx + 14, cy);
  cairo_line_to(cr, cx + 10, cy + 18);
  cairo_line_to(cr, cx - 10, cy + 18);
  cairo_close_path(cr);
  inkedFill(cr, linear(0, cy, 0, cy + 18, {{0, hex(0xffe3ee)}, {1, hex(0xf5a8c6)}}), 2);
  circlePath(cr, cx - 7, cy - 3, 8);
  circlePath(cr, cx + 7, cy - 3, 8);
  circlePath(cr, cx, cy - 11, 9);
  inkedFill(
      cr, radial(cx - 4, cy - 14, 1, cx, cy - 5, 16, {{0, hex(0xffffff)}, {1, hex(0xff9cc2)}}), 2);
  circlePath(cr, cx + 1, cy - 20, 4);
  inkedFill(cr,
            radial(cx, cy - 21, 0, cx + 1, cy - 20, 4, {{0, hex(0xff8a9a)}, {1, hex(0xe0304f)}}),
            1.6);
  // The right flipper comes after the cupcake and crosses its edge, which is what makes it look
  // held.
  cairo_move_to(cr, 40, 6);
  cairo_curve_to(cr, 58, 10, 60, 34, 46, 50);
  cairo_curve_to(cr, 38, 48, 36, 40, 38, 30);
  cairo_close_path(cr);
  inkedFill(cr, linear(36, 6, 56, 50, {{0, lighten(coat, 0.25)}, {1, coat}}));
  // The body's top is at -46, so a band at -40 sits over the head. The negative angle, about 7
  // degrees, leans the hat to the left.
  chefHat(c, 0, -40, 48, -0.12);
  cairo_restore(cr);
}

void drawPieMan(Canvas& c) {
  cairo_t* cr = c.cr.get();
  const Bakery& b = bakery();
  const Rgb cherry = hex(0xe8455e), glove = hex(0xffffff);
  // Lifted a little so the shoes' shadow stays inside the picture.
  cairo_save(cr);
  // The ground shadow's ellipse reaches down to 82, only 3 px from the edge at 85; the lift gives
  // its soft edge 7 px.
  cairo_translate(cr, 0, -4);
  softShadow(c, kInk, 0.3, 4, 0, 3, [](cairo_t* l) {
    ellipsePath(l, 0, 74, 54, 8);
    cairo_fill(l);
  });
  // Little legs and shoes.
  for (int side = -1; side <= 1; side += 2) {
    // The legs start at 50, above the dish's lower edge at 54, so the dish painted later hides
    // their tops.
    cairo_move_to(cr, side * 20, 50);
    cairo_line_to(cr, side * 22, 66);
    setSource(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipsePath(cr, side * 26, 70, 13, 7);
    inkedFill(cr, linear(0, 63, 0, 77, {{0, hex(0xb0603a)}, {1, hex(0x6e3420)}}), 2);
  }
  // Arms: one waving, one on the hip.
  cairo_move_to(cr, -58, 22);
  // Both arms start at 58 px from the middle, just inside the dish's side at that height, so the
  // dish covers the shoulders. The gloves are centred near the ends of these curves and must move
  // with them.
  cairo_curve_to(cr, -72, 14, -76, -2, -72, -14);
  cairo_move_to(cr, 58, 22);
  cairo_curve_to(cr, 74, 26, 76, 38, 66, 46);
  setSource(cr, kInk);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  circlePath(cr, -72, -18, 9);
  circlePath(cr, 64, 47, 8);
  inkedFill(cr, radial(-75, -22, 1, -72, -18, 10, {{0, glove}, {1, hex(0xdcd5ea)}}), 2.2);
  // The pie dish: a fluted golden side with the face on it.
  cairo_move_to(cr, -62, 4);
  cairo_line_to(cr, 62, 4);
  cairo_curve_to(cr, 60, 30, 52, 50, 40, 54);
  cairo_line_to(cr, -40, 54);
  cairo_curve_to(cr, -52, 50, -60, 30, -62, 4);
  cairo_close_path(cr);
  inkedFill(cr,
            linear(-60, 0, 60, 50, {{0, lighten(b.crust, 0.3)}, {0.6, b.crust}, {1, b.crustDeep}}),
            3);
  for (int i = -5; i <= 5; ++i) {
    // The grooves draw closer from 11.5 px apart at the top to 9.2 px at the bottom, following the
    // taper of the dish.
    cairo_move_to(cr, i * 11.5, 10);
    cairo_line_to(cr, i * 9.2, 50);
  }
  setSource(cr, b.crustDeep, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  face(cr, 0, 20, 18, 7.5);
  smile(cr, 0, 34, 10);
  // The top: crimped rim round cherry filling under a lattice.
  ellipsePath(cr, 0, 2, 64, 22);
  inkedFill(cr, linear(0, -20, 0, 24, {{0, lighten(b.crust, 0.4)}, {1, b.crustDeep}}), 3);
  cairo_save(cr);
  ellipsePath(cr, 0, 0, 52, 15);
  // Keeps the lattice inside the filling, since its strips run from -20 to 20 while the filling is
  // only 15 px high each way. Preserving the path lets the same ellipse be filled next.
  cairo_clip_preserve(cr);
  fillWith(cr, radial(-10, -6, 2, 0, 0, 52,
                      {{0, lighten(cherry, 0.35)}, {0.7, cherry}, {1, darken(cherry, 0.3)}}));
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, i * 16 - 20, -20);
    cairo_line_to(cr, i * 16 + 20, 20);
    cairo_move_to(cr, i * 16 + 20, -20);
    cairo_line_to(cr, i * 16 - 20, 20);
  }
  setSource(cr, b.crustDeep);
  cairo_set_line_width(cr, 7);
  // The dark 7 px pass stays visible as a 1.2 px edge on each side of the 4.6 px light one. All
  // strips share one path, so the light pass runs unbroken through the crossings.
  cairo_stroke_preserve(cr);
  setSource(cr, lighten(b.crust, 0.2));
  cairo_set_line_width(cr, 4.6);
  cairo_stroke(cr);
  // Lifts the clip before the crimps are drawn, as they lie outside the filling.
  cairo_restore(cr);
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * kPi * i / 24;
    // The crimps follow an ellipse between the filling's edge at 52 and the rim's at 64, one every
    // 15 degrees. Equal angles bunch them at the sides, where neighbours overlap, and spread them
    // about 15 px apart at the front.
    circlePath(cr, 58 * std::cos(a), 2 + 18.5 * std::sin(a), 4.5);
  }
  inkedFill(cr, linear(0, -20, 0, 24, {{0, lighten(b.crust, 0.45)}, {1, b.crust}}), 1.4);
  chefHat(c, -4, -10, 56, -0.08);
  cairo_restore(cr);
}

}  // namespace assetgen
