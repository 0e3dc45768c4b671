// The pieces of the board other than slices: the outer circles' plate, the
// main circle's cake stand, and the clouds that hide the board as a level
// begins.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw.h"
#include "shapes.h"

namespace assetgen {

namespace {

// A shaded bowl: dark at the rim where the wall rises, light in the middle.
void well(cairo_t* cr, double radius, Rgb light, Rgb shade) {
  circlePath(cr, 0, 0, radius);
  fillWith(
      cr,
      radial(
          -radius * 0.25, -radius * 0.3, radius * 0.1, 0, 0, radius,
          {{0, lighten(light, 0.5)}, {0.75, light}, {0.93, mix(light, shade, 0.4)}, {1, shade}}));
  // The wall's lit lower edge, opposite the light.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, radius - 1.5, 0.1 * kPi, 0.9 * kPi);
  setSource(cr, {1, 1, 1}, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void rimShine(cairo_t* cr, double radius, double width) {
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, radius, 1.05 * kPi, 1.45 * kPi);
  setSource(cr, {1, 1, 1}, 0.9);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Small pearls round a rim.
void beads(cairo_t* cr, double radius, int count, double size, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * i / count;
    const double x = radius * std::cos(a), y = radius * std::sin(a);
    circlePath(cr, x, y, size);
    fillWith(cr, radial(x - size * 0.35, y - size * 0.4, size * 0.1, x, y, size,
                        {{0, lighten(colour, 0.85)}, {0.55, colour}, {1, darken(colour, 0.3)}}));
  }
}

}  // namespace

void drawPlate(Canvas& c) {
  cairo_t* cr = c.cr.get();
  const Rgb porcelain = hex(0xfffbfd);
  const Rgb shade = hex(0xe9dbe8);
  softShadow(c, hex(0x8a5a78), 0.3, 5, 0, 3, [](cairo_t* l) {
    circlePath(l, 0, 0, 100);
    cairo_fill(l);
  });
  circlePath(cr, 0, 0, 101);
  fillWith(cr, radial(-30, -35, 10, 0, 0, 101, {{0, porcelain}, {0.85, hex(0xfbf3f8)}, {1, shade}}),
           true);
  setSource(cr, hex(0xd8c2d4));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A painted pastel line on the rim, the way café plates are trimmed.
  circlePath(cr, 0, 0, 95.5);
  setSource(cr, hex(0xf6c9dc), 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  well(cr, 90, hex(0xfcf6fa), hex(0xe6d6e4));
  rimShine(cr, 98, 2.2);
}

void drawMainPlate(Canvas& c, int world) {
  cairo_t* cr = c.cr.get();
  const Theme& t = theme(world);
  // A paper doily under the stand, its lace holes letting the shadow through.
  softShadow(c, t.deep, 0.35, 6, 0, 4, [](cairo_t* l) {
    scallopedCirclePath(l, 0, 0, 118, 36, 6);
    cairo_fill(l);
  });
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  scallopedCirclePath(cr, 0, 0, 118, 36, 6);
  for (int i = 0; i < 36; ++i) {
    const double a = 2 * kPi * (i + 0.5) / 36;
    circlePath(cr, 111 * std::cos(a), 111 * std::sin(a), 2.2);
    const double b = 2 * kPi * i / 36;
    circlePath(cr, 114 * std::cos(b), 114 * std::sin(b), 1.2);
  }
  fillWith(cr, radial(0, 0, 100, 118, {{0, hex(0xffffff)}, {1, hex(0xf4eef2)}}), true);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setSource(cr, mix(t.deep, {1, 1, 1}, 0.55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // The stand's coloured plate.
  softShadow(c, t.deep, 0.45, 4, 0, 2.5, [](cairo_t* l) {
    circlePath(l, 0, 0, 106);
    cairo_fill(l);
  });
  circlePath(cr, 0, 0, 106);
  fillWith(cr,
           radial(-35, -40, 10, 0, 0, 106,
                  {{0, lighten(t.base, 0.5)}, {0.7, t.base}, {1, mix(t.base, t.deep, 0.5)}}),
           true);
  setSource(cr, ink(t.deep));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  beads(cr, 100, 40, 2.6, hex(0xfff3d6));
  well(cr, 94, lighten(t.light, 0.3), mix(t.base, t.light, 0.3));
  // Faint hearts of the world's colour round the well, the stand's pattern.
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * (i + 0.5) / 12;
    emblemPath(cr, world == 2 ? 3 : world == 3 ? 1 : 4, 88 * std::cos(a), 88 * std::sin(a), 2.4);
    setSource(cr, t.base, 0.45);
    cairo_fill(cr);
  }
  rimShine(cr, 103, 2.4);
}

namespace {

struct Puff {
  double x, y, r;
};

// Puffs placed by hand for the big shape, then small ones poking out of
// its edge so the outline stays bumpy without being noisy.
std::vector<Puff> puffsOf(int variant) {
  std::vector<Puff> edge;
  Dice dice(static_cast<std::uint32_t>(variant * 101));
  for (int i = 0; i < 18; ++i) {
    const double a = 2 * kPi * i / 18 + dice.range(-0.08, 0.08);
    const double r = dice.range(50, 72);
    edge.push_back({std::cos(a) * (372 - r * 1.15), std::sin(a) * (255 - r * 1.15), r});
  }
  std::vector<Puff> body;
  if (variant % 2 == 1) {
    body = {{-250, 50, 115},  {250, 60, 110},   {-130, -60, 150}, {120, -80, 160},
            {0, 40, 190},     {-20, -150, 110}, {-240, -100, 95}, {240, -100, 100},
            {-150, 140, 110}, {160, 140, 110},  {0, 160, 100}};
  } else {
    body = {{-230, -20, 130}, {230, -10, 135}, {-90, -110, 150}, {110, -120, 140},
            {0, 30, 200},     {-270, 110, 85}, {280, 100, 80},   {-140, 145, 110},
            {150, 140, 115},  {20, -170, 95},  {0, 165, 95}};
  }
  // Higher puffs read as further away, so they are drawn first.
  std::sort(body.begin(), body.end(), [](const Puff& a, const Puff& b) { return a.y < b.y; });
  edge.insert(edge.end(), body.begin(), body.end());
  return edge;
}

}  // namespace

void drawCloud(Canvas& c, int variant) {
  const std::vector<Puff> puffs = puffsOf(variant);
  const auto unionPath = [&](cairo_t* l) {
    for (const Puff& p : puffs) circlePath(l, p.x, p.y, p.r);
    cairo_fill(l);
  };
  softShadow(c, hex(0x8fa3d0), 0.35, 14, 0, 10, unionPath);
  Canvas body = makeLayer(c);
  cairo_t* cr = body.cr.get();
  for (const Puff& p : puffs) {
    // Lit from above: each puff is white on top and turns blue-grey only
    // along its lower edge, so overlapping puffs show soft contours below
    // their bellies like real cumulus, instead of rings like bubbles.
    circlePath(cr, p.x, p.y, p.r);
    fillWith(
        cr, radial(p.x - p.r * 0.15, p.y - p.r * 0.55, p.r * 0.2, p.x, p.y - p.r * 0.12, p.r * 1.12,
                   {{0, hex(0xffffff)},
                    {0.62, hex(0xffffff)},
                    {0.85, hex(0xf1f4fc)},
                    {1, hex(0xcfdaf0)}}));
  }
  // One gentle wash from white at the top to a cool tint at the bottom
  // ties the puffs together.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_rectangle(cr, -380, -280, 760, 560);
  fillWith(cr, linear(0, -250, 0, 260,
                      {{0, {1, 1, 1}, 0.25}, {0.6, {1, 1, 1}, 0}, {1, hex(0xc9d6f0), 0.35}}));
  blurLayer(body, 1.5);
  paintLayer(c, body);
}

}  // namespace assetgen
