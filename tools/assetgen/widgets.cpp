/*
 * Paints the reusable pieces of the interface in layers, from back to front: a soft shadow, an
 * outline, gradient fills, then highlights, stitching or lettering. Outlines are mostly stroked
 * before the fill, which hides the inner half of the stroke, so the visible line is half the width
 * set. Shapes arrive as callbacks or local lambdas because the same outline is built several
 * times, once for the shadow and again for the picture. Code that changes the clip, the transform
 * or the dash pattern puts it back before returning, since all of it shares the canvas's one cairo
 * context.
 */
#include "widgets.h"

#include <cmath>

#include "draw.h"
#include "palette.h"
#include "shapes.h"

namespace assetgen {

namespace {

struct Box {
  double x0, y0, x1, y1;
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
  double cx() const { return (x0 + x1) / 2; }
};

// Measures the current path without consuming it, so the caller can still fill or stroke it. Line
// widths are not counted, and an empty path gives all zeros.
Box fillBox(cairo_t* cr) {
  Box b{};
  cairo_fill_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
  return b;
}

// The shine on a button's face: an oval on round faces, a long rounded bar
// on wide ones, over the upper part.
void gloss(cairo_t* cr, const Box& b, double alpha) {
  cairo_new_path(cr);
  // A face 100 wide and 80 high is under the limit of 120 and gets an oval with radii 34 and 16.
  // One 300 wide gets a bar inset by 17.6 at each end.
  if (b.w() < 1.5 * b.h()) {
    cairo_save(cr);
    cairo_translate(cr, b.cx(), b.y0 + b.h() * 0.27);
    cairo_scale(cr, b.w() * 0.34, b.h() * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Restoring before the fill undoes only the scaling: the path keeps its oval shape, while the
    // gradient below is laid out in unscaled coordinates.
    cairo_restore(cr);
  } else {
    const double inset = b.h() * 0.22;
    roundedRectPath(cr, b.x0 + inset, b.y0 + b.h() * 0.08, b.w() - 2 * inset, b.h() * 0.36,
                    b.h() * 0.18);
  }
  fillWith(cr, linear(0, b.y0, 0, b.y0 + b.h() * 0.46,
                      {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, alpha * 0.15}}));
}

}  // namespace

// The ends are half circles of radius h / 2, so w must be at least h; equal sides give a circle.
void pillPath(cairo_t* cr, double cx, double cy, double w, double h) {
  roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
}

// Calls shape with kButtonLip for the button's side and with the sink for its face, so shape must
// only add to the path, never clear or paint it. Returns the sink, the offset at which the face
// was drawn, so a label can be placed to move with it.
double drawRaisedButton(Canvas& c, const ShapeFn& shape, Rgb face, bool pressed,
                        bool darkerWhenHeld) {
  cairo_t* cr = c.cr.get();
  const double sink = pressed ? kPressDepth : 0;
  // Only the face darkens when held. Outline, side and shadow are derived from the original
  // colour, so they keep their tone in both states.
  const Rgb body = pressed && darkerWhenHeld ? darken(face, 0.14) : face;
  // A held button gets a fainter and tighter shadow, as if it were closer to the ground.
  softShadow(c, darken(face, 0.75), pressed ? 0.25 : 0.4, pressed ? 3 : 6, 0, pressed ? 1.5 : 4,
             [&](cairo_t* l) {
               shape(l, kButtonLip);
               cairo_fill(l);
             });
  // The outline of side and face together: strokes first, so the fills
  // cover their inner halves and only the outer edge stays inked.
  cairo_new_path(cr);
  shape(cr, kButtonLip);
  shape(cr, sink);
  setSource(cr, ink(face));
  cairo_set_line_width(cr, 3.4);
  cairo_stroke(cr);

  // The side is filled whole and the face then covers most of it; the strip left uncovered gives
  // the button its thickness. Swapping the two fills would bury the face.
  shape(cr, kButtonLip);
  setSource(cr, darken(face, 0.32));
  cairo_fill(cr);

  shape(cr, sink);
  // The box comes from the face at its current offset, so gradient and gloss move with it. The
  // path must outlive the fill, because the clip and the rim below reuse it.
  const Box b = fillBox(cr);
  fillWith(cr,
           linear(0, b.y0, 0, b.y1,
                  {{0, lighten(body, 0.35)}, {0.5, body}, {1, mix(body, darken(face, 0.2), 0.6)}}),
           true);
  // A light rim just inside the face's edge makes it look rounded.
  cairo_save(cr);
  // The clip cuts off the outer half of the 4 wide rim stroke, leaving 2 inside the edge, and also
  // keeps the gloss on the face.
  cairo_clip_preserve(cr);
  setSource(cr, {1, 1, 1}, pressed ? 0.18 : 0.3);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  gloss(cr, b, pressed ? 0.35 : 0.6);
  cairo_restore(cr);
  // The current path is not part of what cairo_restore brings back, so it is cleared here to keep
  // it out of the next drawing.
  cairo_new_path(cr);
  return sink;
}

// Builds the shape twice, for the shadow and for the icon. Stroking at twice inkWidth and filling
// over the inner half leaves an outline of exactly inkWidth around the shape.
void drawIcon(Canvas& c, const std::function<void(cairo_t*)>& shape, Rgb tint, Rgb inkColour,
              double inkWidth) {
  cairo_t* cr = c.cr.get();
  // The shadow includes the stroke, so it matches the outlined silhouette and not the bare shape.
  softShadow(c, darken(inkColour, 0.4), 0.3, 2.5, 0, 2, [&](cairo_t* l) {
    shape(l);
    cairo_set_line_width(l, 2 * inkWidth);
    cairo_stroke_preserve(l);
    cairo_fill(l);
  });
  cairo_new_path(cr);
  shape(cr);
  setSource(cr, inkColour);
  cairo_set_line_width(cr, 2 * inkWidth);
  cairo_stroke_preserve(cr);
  // The measured box leaves out the outline, so the fade from white to the tint spans just the
  // filled shape.
  const Box b = fillBox(cr);
  fillWith(cr, linear(0, b.y0, 0, b.y1,
                      {{0, {1, 1, 1}}, {0.55, lighten(tint, 0.85)}, {1, lighten(tint, 0.55)}}));
}

void drawVideoBadge(Canvas& c, double x, double y, double size) {
  cairo_t* cr = c.cr.get();
  const Rgb red = hex(0xff5a6e);
  // The size is the badge's height, so 50 gives a body 65 wide, with the white border adding 3 on
  // each side.
  const double w = size * 1.3, h = size;
  const auto badge = [&](cairo_t* l) { roundedRectPath(l, x - w / 2, y - h / 2, w, h, h * 0.32); };
  softShadow(c, darken(red, 0.6), 0.4, 3, 0, 2, [&](cairo_t* l) {
    badge(l);
    cairo_set_line_width(l, 6);
    cairo_stroke_preserve(l);
    cairo_fill(l);
  });
  badge(cr);
  // Three layers share one path, widest first: white reaches 3 beyond the edge, ink 0.6, and the
  // red fill covers the inner halves of both.
  setSource(cr, {1, 1, 1});
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  setSource(cr, ink(red));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke_preserve(cr);
  fillWith(cr,
           linear(0, y - h / 2, 0, y + h / 2, {{0, lighten(red, 0.3)}, {1, darken(red, 0.12)}}));
  // The play triangle. For a badge 50 high t is 12, so it is 24 tall and runs from 9.6 left of the
  // centre to 13.2 right of it. The thin white stroke softens its corners.
  const double t = h * 0.24;
  cairo_move_to(cr, x - t * 0.8, y - t);
  cairo_line_to(cr, x + t * 1.1, y);
  cairo_line_to(cr, x - t * 0.8, y + t);
  cairo_close_path(cr);
  setSource(cr, {1, 1, 1});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// The width covers the band alone. Each tail sticks out by about half the height, so a ribbon 300
// wide and 60 high takes up nearly 360 in all.
void drawRibbon(Canvas& c, double cx, double cy, double width, double height, Rgb colour,
                const std::string& title, double textSize) {
  cairo_t* cr = c.cr.get();
  const double half = width / 2, arch = height * 0.16, drop = height * 0.3;
  const double tail = height * 0.9, notch = height * 0.3;
  const Rgb line = ink(colour);
  // The tails hang behind the band, a little lower, each ending in a notch.
  for (int side = -1; side <= 1; side += 2) {
    // Multiplying by side mirrors the tail. Its inner end lies well under the band, so the later
    // band fill hides the join.
    const double inner = cx + side * (half - tail * 0.6), outer = cx + side * (half + tail * 0.55);
    const auto tailPath = [&](cairo_t* l) {
      cairo_move_to(l, inner, cy - height / 2 + drop);
      cairo_line_to(l, outer, cy - height / 2 + drop);
      cairo_line_to(l, outer - side * notch, cy + drop);
      cairo_line_to(l, outer, cy + height / 2 + drop);
      cairo_line_to(l, inner, cy + height / 2 + drop);
      cairo_close_path(l);
    };
    softShadow(c, darken(colour, 0.7), 0.3, 4, 0, 3, [&](cairo_t* l) {
      tailPath(l);
      cairo_fill(l);
    });
    tailPath(cr);
    fillWith(cr,
             linear(0, cy - height / 2 + drop, 0, cy + height / 2 + drop,
                    {{0, darken(colour, 0.12)}, {1, darken(colour, 0.3)}}),
             true);
    setSource(cr, line);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The fold where the band turns back into the tail.
    const double edge = cx + side * half;
    cairo_move_to(cr, edge, cy + height / 2);
    // The triangle's far point is the tail's lower inner corner, so the fold follows the tail if
    // its 0.6 changes here and above together.
    cairo_line_to(cr, edge - side * tail * 0.6, cy + height / 2 + drop);
    cairo_line_to(cr, edge, cy + height / 2 + drop);
    cairo_close_path(cr);
    setSource(cr, darken(colour, 0.5));
    cairo_fill_preserve(cr);
    setSource(cr, line);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  const auto band = [&](cairo_t* l) {
    const double top = cy - height / 2, bottom = cy + height / 2;
    cairo_move_to(l, cx - half, top);
    // A cubic curve with both control points raised by arch climbs only three quarters of it: at
    // height 60 arch is 9.6 and the middle rises 7.2. The bottom edge bends by the same amount,
    // which keeps the band equally thick.
    cairo_curve_to(l, cx - half / 3, top - arch, cx + half / 3, top - arch, cx + half, top);
    cairo_line_to(l, cx + half, bottom);
    cairo_curve_to(l, cx + half / 3, bottom - arch, cx - half / 3, bottom - arch, cx - half,
                   bottom);
    cairo_close_path(l);
  };
  softShadow(c, darken(colour, 0.7), 0.35, 5, 0, 4, [&](cairo_t* l) {
    band(l);
    cairo_fill(l);
  });
  band(cr);
  fillWith(cr,
           linear(0, cy - height / 2 - arch, 0, cy + height / 2,
                  {{0, lighten(colour, 0.3)}, {0.55, colour}, {1, darken(colour, 0.12)}}),
           true);
  setSource(cr, line);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  // Stitching along both edges.
  const double dash[] = {7, 6};
  for (int edge = -1; edge <= 1; edge += 2) {
    // Each seam runs 7 inside its edge and uses the same arch, so it stays parallel to it. Both
    // are collected in one path and stroked together.
    const double y = cy + edge * (height / 2 - 7);
    cairo_move_to(cr, cx - half + 10, y);
    cairo_curve_to(cr, cx - half / 3, y - arch, cx + half / 3, y - arch, cx + half - 10, y);
  }
  cairo_set_dash(cr, dash, 2, 0);
  setSource(cr, {1, 1, 1}, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The dash pattern stays set on the context until changed, so it is switched off before anything
  // else is stroked.
  cairo_set_dash(cr, nullptr, 0, 0);

  Lettering l = buttonLettering(textSize, colour);
  // Leaves half the ribbon's height free at each end: 300 by 60 allows 240 for the title. The
  // title is then raised by 0.7 of arch, close to the band's own rise in the middle.
  l.maxWidth = width - 2 * height * 0.5;
  drawLettering(c, title, cx, cy - arch * 0.7, l);
}

// The point (x, y) is the top left corner of the frame, and the panel lies s.border inside it. The
// radius must be at least 0.6 times the border, or the panel's corner radius turns negative.
void drawCard(Canvas& c, double x, double y, double w, double h, const CardStyle& s) {
  cairo_t* cr = c.cr.get();
  softShadow(c, darken(s.frame, 0.7), 0.4, s.shadow, 0, s.shadow * 0.7, [&](cairo_t* l) {
    roundedRectPath(l, x, y, w, h, s.radius);
    cairo_fill(l);
  });
  roundedRectPath(cr, x, y, w, h, s.radius);
  fillWith(cr,
           linear(0, y, 0, y + h,
                  {{0, lighten(s.frame, 0.3)}, {0.5, s.frame}, {1, darken(s.frame, 0.12)}}),
           true);
  setSource(cr, ink(s.frame));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Candy-wrapper stitching round the frame.
  const double half = s.border / 2;
  roundedRectPath(cr, x + half, y + half, w - 2 * half, h - 2 * half, s.radius - half);
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  setSource(cr, {1, 1, 1}, 0.65);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);

  // The radius shrinks by 0.6 of the border instead of all of it, so the panel stays rounder than
  // a true inset: radius 40 and border 20 give 28, not 20.
  const double b = s.border, r = s.radius - b * 0.6;
  const auto panel = [&](cairo_t* l) { roundedRectPath(l, x + b, y + b, w - 2 * b, h - 2 * b, r); };
  panel(cr);
  fillWith(cr,
           linear(0, y + b, 0, y + h - b,
                  {{0, lighten(s.panel, 0.6)}, {0.6, s.panel}, {1, mix(s.panel, s.frame, 0.12)}}),
           true);
  setSource(cr, darken(s.frame, 0.2));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // An inner shadow under the frame's top edge sinks the panel in.
  cairo_save(cr);
  panel(cr);
  cairo_clip(cr);
  softShadow(c, darken(s.frame, 0.5), 0.3, 6, 0, 4, [&](cairo_t* l) {
    // Even-odd turns the two outlines into a slab with a panel-shaped hole, whose blurred edge
    // spills into the clip. Both run clockwise, so the default rule would fill the panel too. The
    // margin of 40 keeps the slab's outer edge away from the panel.
    cairo_set_fill_rule(l, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(l, x - 40, y - 40, w + 80, h + 80);
    panel(l);
    cairo_fill(l);
  });
  cairo_restore(cr);
}

void drawRingAt(Canvas& c, int world, int subLevel, double x, double y, double scale, int slices) {
  cairo_t* cr = c.cr.get();
  cairo_save(cr);
  // Moving before scaling keeps x and y in the caller's units. Each slice is then drawn around the
  // origin, starting from kind 1, so slices = 4 leaves out kinds 5 and 6 and 0 draws nothing.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  for (int kind = 1; kind <= slices; ++kind)
    drawSlice(c, world, kind, slicesOf(world, subLevel, kind), true);
  cairo_restore(cr);
}

void drawPuffCloud(Canvas& c, double x, double y, double w, double alpha) {
  // Offset x, offset y and radius of each puff, as fractions of the cloud's width.
  static const double kPuffs[][3] = {{-0.3, 0.05, 0.2},
                                     {0.3, 0.06, 0.19},
                                     {-0.08, -0.1, 0.26},
                                     {0.16, -0.06, 0.22},
                                     {0, 0.1, 0.2}};
  const auto body = [&](cairo_t* l) {
    // The circles and the flat base wind the same way, so one fill merges them into a single
    // silhouette and the shadow shows no overlaps.
    for (const auto& p : kPuffs) circlePath(l, x + p[0] * w, y + p[1] * w, p[2] * w);
    roundedRectPath(l, x - 0.48 * w, y, 0.96 * w, 0.24 * w, 0.12 * w);
    cairo_fill(l);
  };
  softShadow(c, hex(0x9a8cc8), 0.25 * alpha, 0.04 * w, 0, 0.03 * w, body);
  // Painted as one group clipped to the cloud, so overlapping puffs fade
  // together without the cost of a layer the size of the whole picture.
  cairo_t* lc = c.cr.get();
  cairo_save(lc);
  // The cloud reaches about 0.5 * w sideways, 0.36 * w up and 0.3 * w down, so this box holds it
  // with some room. Larger puffs need a larger box, or they are cut off.
  cairo_rectangle(lc, x - 0.6 * w, y - 0.5 * w, 1.2 * w, 0.9 * w);
  cairo_clip(lc);
  cairo_push_group(lc);
  for (const auto& p : kPuffs) {
    const double px = x + p[0] * w, py = y + p[1] * w, r = p[2] * w;
    circlePath(lc, px, py, r);
    // The gradient starts up and left of the puff's centre, so each puff looks lit from there and
    // turns pale lilac only near its rim.
    fillWith(lc, radial(px - 0.2 * r, py - 0.5 * r, 0.1 * r, px, py, r,
                        {{0, {1, 1, 1}}, {0.7, {1, 1, 1}}, {1, hex(0xe4e6f7)}}));
  }
  roundedRectPath(lc, x - 0.48 * w, y, 0.96 * w, 0.24 * w, 0.12 * w);
  fillWith(lc, linear(0, y, 0, y + 0.24 * w, {{0, {1, 1, 1}}, {1, hex(0xdfe2f5)}}));
  cairo_pop_group_to_source(lc);
  cairo_paint_with_alpha(lc, alpha);
  cairo_restore(lc);
}

// The count is the number of tries, not of sprinkles painted, as keep may turn some down. Only the
// centres stay within the rectangle; a sprinkle can reach 7.2 beyond it.
void scatterSprinkles(cairo_t* cr, double x0, double y0, double x1, double y1, int count,
                      double alpha, std::uint32_t seed,
                      const std::function<bool(double, double)>& keep) {
  static const Rgb kColours[] = {hex(0xff7fae), hex(0xffd84a), hex(0x7fe0c0),
                                 hex(0x8fc4ff), hex(0xc9a0ff), hex(0xffffff)};
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // All three numbers are drawn before keep is asked, so a rejected sprinkle uses up its share
    // of the dice and a different keep leaves the others in place. Half a turn is enough, as a
    // capsule looks the same turned round.
    const double x = dice.range(x0, x1), y = dice.range(y0, y1), turn = dice.range(0, kPi);
    const Rgb colour = kColours[i % 6];
    if (!keep(x, y)) continue;
    const double dx = 5 * std::cos(turn), dy = 5 * std::sin(turn);
    capsulePath(cr, x - dx, y - dy, x + dx, y + dy, 2.2);
    setSource(cr, darken(colour, 0.3), alpha * 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke_preserve(cr);
    setSource(cr, colour, alpha);
    cairo_fill(cr);
  }
}

// Derives outline and lower tint from the face colour, so the text suits its background. The
// outline grows with the text: size 40 gives 4.4. The style is returned by value, so callers can
// adjust it, as drawRibbon does with maxWidth.
Lettering buttonLettering(double size, Rgb face) {
  Lettering l;
  l.size = size;
  l.top = {1, 1, 1};
  l.bottom = lighten(face, 0.8);
  l.outline = ink(darken(face, 0.1));
  l.outlineWidth = size * 0.11;
  l.shadow = 0.3;
  l.gloss = 0;
  return l;
}

}  // namespace assetgen
