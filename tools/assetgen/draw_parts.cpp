// The slices of the three worlds' rings (glazed donut, frosted cupcake,
// latticed pie) and the golden wild piece. Every detail that crosses a seam
// (glaze drips, paper pleats, lattice strips) is a function of the absolute
// angle or position, so six slices drawn at one centre make one whole ring.
#include <cmath>

#include "draw.h"
#include "shapes.h"

namespace assetgen {

namespace {

// Light comes from the upper left, as everywhere in the game's art.
constexpr double kLightX = -0.45;
constexpr double kLightY = -0.9;

struct Span {
  double a0, a1, mid;
};

Span spanOf(int kind) {
  const double a = kindAngle(kind);
  return {a - kPi / 6, a + kPi / 6, a};
}

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// A repeatable pseudo-random value in 0..1 for an integer, for drips and
// sprinkles that must not depend on which slice is being drawn.
double hash01(int i) {
  const double v = std::sin(i * 12.9898 + 78.233) * 43758.5453;
  return v - std::floor(v);
}

// The lift of a rounded drip: 1 at its middle, 0 beyond `width` radians.
double dripLift(double a, double centre, double width) {
  double d = std::remainder(a - centre, 2 * kPi) / width;
  return d * d >= 1 ? 0 : std::sqrt(1 - d * d);
}

// How much a direction on the ring faces the light, 0..1.
double facing(double a) {
  const double toward =
      (std::cos(a) * kLightX + std::sin(a) * kLightY) / std::hypot(kLightX, kLightY);
  return clamp01(0.5 + 0.5 * toward);
}

void outlineSector(cairo_t* cr, int kind, Rgb colour) {
  kindSectorPath(cr, kind);
  setSource(cr, ink(colour));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// A soft arc of shine along the ring, brighter where it faces the light.
void shineArc(cairo_t* cr, const Span& s, double radius, double width, double alpha) {
  const double a0 = s.a0 + 0.16, a1 = s.a1 - 0.16;
  const int steps = 6;
  for (int i = 0; i < steps; ++i) {
    const double b0 = a0 + (a1 - a0) * i / steps;
    const double b1 = a0 + (a1 - a0) * (i + 1) / steps;
    const double light = 0.35 + 0.65 * facing((b0 + b1) / 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, radius, b0, b1);
    setSource(cr, {1, 1, 1}, alpha * light);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// A slice's emblem sits towards the outer rim: on the main circle the
// remaining-tries number stands over the inner half of the top slices, and
// the emblem must show above it.
constexpr double kEmblemRadius = 74;
constexpr double kEmblemSize = 10;

// The point of a slice where its emblem sits.
void emblemCentre(const Span& s, double radius, double& x, double& y) {
  x = radius * std::cos(s.mid);
  y = radius * std::sin(s.mid);
}

bool clearOfEmblem(const Span& s, double x, double y, double keep) {
  double ex, ey;
  emblemCentre(s, kEmblemRadius, ex, ey);
  return std::hypot(x - ex, y - ey) > keep;
}

// --- donut ---------------------------------------------------------------

double glazeOuter(double a) {
  double r = 75.5 + 1.6 * std::sin(a * 12 + 0.7);
  for (int i = 0; i < 22; ++i) {
    const double centre = 2 * kPi * (i + 0.3 * hash01(i)) / 22;
    r += (3 + 6 * hash01(i + 40)) * dripLift(a, centre, 0.07 + 0.04 * hash01(i + 80));
  }
  return std::min(r, 83.5);
}

double glazeInner(double a) {
  double r = 45 + 1.2 * std::sin(a * 17 + 2.1);
  for (int i = 0; i < 14; ++i) {
    const double centre = 2 * kPi * (i + 0.5 * hash01(i + 200)) / 14;
    r -= (2 + 3.5 * hash01(i + 240)) * dripLift(a, centre, 0.1);
  }
  return std::max(r, 39.5);
}

void sprinkles(cairo_t* cr, const Span& s, int seed) {
  static const Rgb kColours[] = {hex(0xffffff), hex(0xfff27a), hex(0x8fe3ff),
                                 hex(0xff9ccf), hex(0xb8f58f), hex(0xffc78a)};
  Dice dice(static_cast<std::uint32_t>(seed));
  int placed = 0;
  for (int tries = 0; tries < 60 && placed < 9; ++tries) {
    const double a = dice.range(s.a0 + 0.1, s.a1 - 0.1);
    const double r = dice.range(50, 72);
    const double x = r * std::cos(a), y = r * std::sin(a);
    const double turn = dice.range(0, kPi);
    const Rgb colour = kColours[static_cast<int>(dice.unit() * 6)];
    if (!clearOfEmblem(s, x, y, 19)) continue;
    const double dx = 2.6 * std::cos(turn), dy = 2.6 * std::sin(turn);
    capsulePath(cr, x - dx, y - dy, x + dx, y + dy, 1.1);
    setSource(cr, darken(colour, 0.35), 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke_preserve(cr);
    setSource(cr, colour);
    cairo_fill(cr);
    ++placed;
  }
}

void donutBody(Canvas& c, int kind, const Materials& m) {
  cairo_t* cr = c.cr.get();
  const Span s = spanOf(kind);
  const double span = kRingOuter - kRingInner;
  const auto at = [&](double r) { return (r - kRingInner) / span; };

  kindSectorPath(cr, kind);
  fillWith(cr,
           radial(0, 0, kRingInner, kRingOuter,
                  {{0, m.baseDeep},
                   {at(44), m.base},
                   {at(61), lighten(m.base, 0.3)},
                   {at(78), m.base},
                   {1, m.baseDeep}}),
           true);
  cairo_save(cr);
  cairo_clip(cr);

  // The glaze: a darker rim first, then the glaze itself, so its edge reads
  // as a thick drip and not a printed flat shape.
  const Rgb glaze = m.topping;
  bandPath(cr, s.a0 - 0.05, s.a1 + 0.05, glazeOuter, glazeInner, 160);
  setSource(cr, darken(glaze, 0.28));
  cairo_fill(cr);
  bandPath(
      cr, s.a0 - 0.05, s.a1 + 0.05, [](double a) { return glazeOuter(a) - 1.4; },
      [](double a) { return glazeInner(a) + 1.2; }, 160);
  fillWith(cr, radial(0, 0, 38, 84,
                      {{0, darken(glaze, 0.12)},
                       {0.3, glaze},
                       {0.5, lighten(glaze, 0.28)},
                       {0.75, glaze},
                       {1, darken(glaze, 0.1)}}));
  shineArc(cr, s, 69.5, 3.2, m.golden ? 0.85 : 0.6);
  shineArc(cr, s, 49, 1.8, 0.35);
  if (!m.golden) sprinkles(cr, s, kind * 31 + 7);
  cairo_restore(cr);
  outlineSector(cr, kind, m.baseDeep);
}

// --- cupcake -------------------------------------------------------------

double frostingOuter(double a) { return 70 + 4.5 * std::sqrt(std::abs(std::cos(a * 18))); }
double frostingInner(double a) { return 45.5 - 3.5 * std::sqrt(std::abs(std::sin(a * 15))); }

// The pleated paper case: thin wedges of shade every few degrees.
void paperPleats(cairo_t* cr, const Span& s, const Materials& m) {
  const double step = 2 * kPi / 96;
  for (int i = static_cast<int>(std::floor(s.a0 / step)) - 1; i * step < s.a1 + step; ++i) {
    const double b = i * step;
    cairo_new_path(cr);
    cairo_move_to(cr, kRingInner * std::cos(b), kRingInner * std::sin(b));
    cairo_arc(cr, 0, 0, kRingOuter + 2, b, b + step * 0.45);
    cairo_arc_negative(cr, 0, 0, kRingInner - 2, b + step * 0.45, b);
    cairo_close_path(cr);
    setSource(cr, m.baseDeep, 0.22);
    cairo_fill(cr);
    cairo_move_to(cr, (kRingInner - 2) * std::cos(b), (kRingInner - 2) * std::sin(b));
    cairo_line_to(cr, (kRingOuter + 2) * std::cos(b), (kRingOuter + 2) * std::sin(b));
    setSource(cr, m.baseDeep, 0.35);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
}

// Piped frosting twists: slanted grooves with a shine on their lit side.
void frostingTwists(cairo_t* cr, const Span& s, Rgb frosting) {
  const double step = 2 * kPi / 30;
  for (int i = static_cast<int>(std::floor(s.a0 / step)) - 1; i * step < s.a1 + step; ++i) {
    const double b = i * step;
    const auto point = [&](double t, double shift, double& x, double& y) {
      const double r = 42 + 31 * t;
      const double a = b + shift + 0.32 * t - 0.12 * std::sin(t * kPi);
      x = r * std::cos(a);
      y = r * std::sin(a);
    };
    for (int pass = 0; pass < 2; ++pass) {
      const double shift = pass == 0 ? 0 : 0.05;
      cairo_new_path(cr);
      for (int k = 0; k <= 12; ++k) {
        double x, y;
        point(k / 12.0, shift, x, y);
        cairo_line_to(cr, x, y);
      }
      if (pass == 0) {
        setSource(cr, darken(frosting, 0.3), 0.3);
        cairo_set_line_width(cr, 3.2);
      } else {
        setSource(cr, {1, 1, 1}, 0.5);
        cairo_set_line_width(cr, 2.2);
      }
      cairo_stroke(cr);
    }
  }
}

void sugarPearls(cairo_t* cr, const Span& s, int seed) {
  Dice dice(static_cast<std::uint32_t>(seed));
  int placed = 0;
  for (int tries = 0; tries < 40 && placed < 4; ++tries) {
    const double a = dice.range(s.a0 + 0.12, s.a1 - 0.12);
    const double r = dice.range(51, 67);
    const double x = r * std::cos(a), y = r * std::sin(a);
    if (!clearOfEmblem(s, x, y, 19)) continue;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 2.1, 0, 2 * kPi);
    fillWith(cr, radial(x - 0.8, y - 0.8, 0.2, x, y, 2.4,
                        {{0, {1, 1, 1}}, {0.6, hex(0xf1eef8)}, {1, hex(0xb9b4c9)}}));
    ++placed;
  }
}

void cupcakeBody(Canvas& c, int kind, const Materials& m) {
  cairo_t* cr = c.cr.get();
  const Span s = spanOf(kind);
  kindSectorPath(cr, kind);
  fillWith(
      cr,
      radial(0, 0, kRingInner, kRingOuter,
             {{0, m.baseDeep}, {0.25, m.base}, {0.8, m.base}, {1, mix(m.base, m.baseDeep, 0.6)}}),
      true);
  cairo_save(cr);
  cairo_clip(cr);
  paperPleats(cr, s, m);

  // Sponge peeks out between the paper and the frosting.
  bandPath(
      cr, s.a0 - 0.05, s.a1 + 0.05, [](double) { return 77.5; }, [](double) { return 42.0; });
  setSource(cr, darken(m.trim, 0.3));
  cairo_fill(cr);
  bandPath(
      cr, s.a0 - 0.05, s.a1 + 0.05, [](double) { return 76.5; }, [](double) { return 43.0; });
  setSource(cr, m.trim);
  cairo_fill(cr);

  const Rgb cream = m.topping;
  softShadow(c, darken(cream, 0.6), 0.35, 3, 0.6, 1.4, [&](cairo_t* l) {
    bandPath(l, s.a0 - 0.05, s.a1 + 0.05, frostingOuter, frostingInner, 160);
    cairo_fill(l);
  });
  bandPath(cr, s.a0 - 0.05, s.a1 + 0.05, frostingOuter, frostingInner, 160);
  fillWith(cr,
           radial(0, 0, 40, 76,
                  {{0, darken(cream, 0.15)},
                   {0.35, cream},
                   {0.55, lighten(cream, 0.3)},
                   {0.85, cream},
                   {1, darken(cream, 0.12)}}),
           true);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  frostingTwists(cr, s, cream);
  shineArc(cr, s, 66, 2.6, m.golden ? 0.8 : 0.45);
  cairo_restore(cr);
  setSource(cr, darken(cream, 0.35), 0.8);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  if (!m.golden) sugarPearls(cr, s, kind * 17 + 3);
  cairo_restore(cr);
  outlineSector(cr, kind, m.baseDeep);
}

// --- pie -----------------------------------------------------------------

constexpr double kFillInner = 42;
constexpr double kFillOuter = 77;
constexpr double kStripSpacing = 25;
constexpr double kStripWidth = 5.6;

// The direction of a lattice set's strips and the normal they are spaced along.
void stripAxes(int set, double& dx, double& dy, double& nx, double& ny) {
  const double h = std::sqrt(0.5);
  dx = h;
  dy = set == 0 ? h : -h;
  nx = -dy;
  ny = dx;
}

// One pastry strip across the whole pie: its shadow on the filling, an inked
// edge, the pastry and a shine along its lit side.
void strip(cairo_t* cr, int set, int index, const Materials& m) {
  double dx, dy, nx, ny;
  stripAxes(set, dx, dy, nx, ny);
  const double off = (index + 0.5) * kStripSpacing;
  const double cx = off * nx, cy = off * ny, ex = 120 * dx, ey = 120 * dy;
  const auto line = [&](double sx, double sy) {
    cairo_move_to(cr, cx - ex + sx, cy - ey + sy);
    cairo_line_to(cr, cx + ex + sx, cy + ey + sy);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  line(0.8, 1.8);
  setSource(cr, darken(m.topping, 0.6), 0.35);
  cairo_set_line_width(cr, kStripWidth + 1.5);
  cairo_stroke(cr);
  line(0, 0);
  setSource(cr, ink(m.baseDeep));
  cairo_set_line_width(cr, kStripWidth + 1.2);
  cairo_stroke(cr);
  line(0, 0);
  setSource(cr, m.trim);
  cairo_set_line_width(cr, kStripWidth - 0.4);
  cairo_stroke(cr);
  line(-1.3 * nx, -1.3 * ny);
  setSource(cr, {1, 1, 1}, 0.4);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// The woven lattice: all strips of one set, then the other, then the first
// set again over every other crossing so the strips go over and under.
void lattice(cairo_t* cr, const Materials& m) {
  constexpr int kReach = 5;
  for (int set = 0; set < 2; ++set)
    for (int i = -kReach; i < kReach; ++i) strip(cr, set, i, m);
  double ax, ay, anx, any, bx, by, bnx, bny;
  stripAxes(0, ax, ay, anx, any);
  stripAxes(1, bx, by, bnx, bny);
  for (int i = -kReach; i < kReach; ++i) {
    for (int j = -kReach; j < kReach; ++j) {
      if ((i + j) % 2 == 0) continue;
      const double oa = (i + 0.5) * kStripSpacing, ob = (j + 0.5) * kStripSpacing;
      const double x = oa * anx + ob * bnx, y = oa * any + ob * bny;
      cairo_save(cr);
      cairo_arc(cr, x, y, kStripWidth * 1.15, 0, 2 * kPi);
      cairo_clip(cr);
      strip(cr, 0, i, m);
      cairo_restore(cr);
    }
  }
}

void fruitBits(cairo_t* cr, const Span& s, Rgb fruit, int seed) {
  Dice dice(static_cast<std::uint32_t>(seed));
  for (int i = 0; i < 14; ++i) {
    const double a = dice.range(s.a0, s.a1);
    const double r = dice.range(kFillInner + 2, kFillOuter - 2);
    const double x = r * std::cos(a), y = r * std::sin(a);
    const double size = dice.range(2, 4);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, size, 0, 2 * kPi);
    setSource(cr, i % 3 == 0 ? lighten(fruit, 0.45) : darken(fruit, 0.22), 0.55);
    cairo_fill(cr);
  }
}

// A crimped pastry edge between two radii: round thumb-pressed bumps.
void crimpedBand(cairo_t* cr, const Span& s, double inner, double outer, int bumps, bool bumpsOut,
                 const Materials& m) {
  const auto edge = [=](double a) { return std::sqrt(std::abs(std::cos(a * bumps / 2.0))); };
  const auto outerR = [=](double a) { return bumpsOut ? outer - 3 + 3 * edge(a) : outer; };
  const auto innerR = [=](double a) { return bumpsOut ? inner : inner + 2.5 - 2.5 * edge(a); };
  bandPath(cr, s.a0 - 0.05, s.a1 + 0.05, outerR, innerR, 200);
  fillWith(
      cr,
      radial(0, 0, inner, outer,
             {{0, mix(m.base, m.baseDeep, 0.5)}, {0.45, lighten(m.base, 0.2)}, {1, m.baseDeep}}),
      true);
  setSource(cr, ink(m.baseDeep), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Pressed grooves between the bumps.
  const double step = 2 * kPi / bumps;
  for (int i = static_cast<int>(std::floor(s.a0 / step)); i * step < s.a1 + step; ++i) {
    const double b = (i + 0.5) * step;
    cairo_move_to(cr, (inner + 2.5) * std::cos(b), (inner + 2.5) * std::sin(b));
    cairo_line_to(cr, (outer - 2) * std::cos(b), (outer - 2) * std::sin(b));
    setSource(cr, m.baseDeep, 0.55);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
}

void pieBody(Canvas& c, int kind, const Materials& m) {
  cairo_t* cr = c.cr.get();
  const Span s = spanOf(kind);
  kindSectorPath(cr, kind);
  setSource(cr, m.baseDeep);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);

  // Glossy filling, then the lattice over it.
  bandPath(
      cr, s.a0 - 0.05, s.a1 + 0.05, [](double) { return kFillOuter + 1; },
      [](double) { return kFillInner - 1; });
  const Rgb fruit = m.topping;
  fillWith(cr,
           radial(0, 0, kFillInner, kFillOuter,
                  {{0, darken(fruit, 0.2)},
                   {0.3, fruit},
                   {0.55, lighten(fruit, 0.2)},
                   {0.8, fruit},
                   {1, darken(fruit, 0.18)}}),
           true);
  cairo_save(cr);
  cairo_clip(cr);
  if (!m.golden) fruitBits(cr, s, fruit, kind * 13 + 5);
  shineArc(cr, s, 60, 6, 0.25);
  lattice(cr, m);
  cairo_restore(cr);

  crimpedBand(cr, s, kFillOuter - 1.5, kRingOuter + 0.5, 54, true, m);
  crimpedBand(cr, s, kRingInner - 0.5, kFillInner + 1, 30, false, m);
  shineArc(cr, s, 81.5, 1.8, m.golden ? 0.8 : 0.45);
  cairo_restore(cr);
  outlineSector(cr, kind, m.baseDeep);
}

void sparkle(cairo_t* cr, double x, double y, double size) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, size * 0.9, 0, 2 * kPi);
  fillWith(cr, radial(x, y, 0, size * 0.9, {{0, {1, 1, 0.85}, 0.7}, {1, {1, 1, 0.85}, 0}}));
  sparklePath(cr, x, y, size);
  setSource(cr, {1, 1, 1});
  cairo_fill(cr);
}

}  // namespace

Materials slicesOf(int world, int subLevel, int kind) {
  const Bakery& b = bakery();
  Materials m;
  m.topping = kindColour(world, subLevel, kind);
  switch (world) {
    case 1:
      m.base = b.dough;
      m.baseDeep = b.doughDeep;
      m.trim = b.dough;
      break;
    case 2:
      // A case tinted with the frosting's colour, as bakers match them.
      m.base = mix(b.paper, m.topping, 0.22);
      m.baseDeep = mix(darken(m.topping, 0.25), b.paper, 0.25);
      m.trim = b.sponge;
      break;
    default:
      m.base = b.crust;
      m.baseDeep = b.crustDeep;
      m.trim = lighten(b.crust, 0.15);
      break;
  }
  return m;
}

Materials goldenOf(int) {
  const Gold& g = gold();
  Materials m;
  // The topping a shade paler and the base a shade deeper than plain gold,
  // so glaze, frosting and lattice still read on the metal.
  m.topping = mix(g.light, g.shine, 0.25);
  m.base = mix(g.base, g.deep, 0.2);
  m.baseDeep = g.deep;
  m.trim = mix(g.base, g.light, 0.5);
  m.golden = true;
  return m;
}

// The swirl's stroke, as a share of the emblem size: thin enough that its
// turns stay apart at preview size.
constexpr double kSwirlWidth = 0.32;

void drawEmblem(Canvas& c, int kind, double x, double y, double size, Rgb topping) {
  cairo_t* cr = c.cr.get();
  const Rgb line = darken(topping, 0.62);
  const bool stroked = emblemIsStroked(kind);
  const double lineWidth = std::max(1.2, size * 0.16);
  softShadow(c, darken(topping, 0.7), 0.45, 2.2, 0.4, 1.2, [&](cairo_t* l) {
    emblemPath(l, kind, x, y, size);
    if (stroked) {
      cairo_set_line_width(l, size * kSwirlWidth + 2 * lineWidth);
      cairo_stroke(l);
    } else {
      cairo_set_line_width(l, 2 * lineWidth);
      cairo_stroke_preserve(l);
      cairo_fill(l);
    }
  });
  emblemPath(cr, kind, x, y, size);
  if (stroked) {
    setSource(cr, line);
    cairo_set_line_width(cr, size * kSwirlWidth + 2 * lineWidth);
    cairo_stroke_preserve(cr);
    setSource(cr, hex(0xfffdf7));
    cairo_set_line_width(cr, size * kSwirlWidth);
    cairo_stroke(cr);
  } else {
    setSource(cr, line);
    cairo_set_line_width(cr, 2 * lineWidth);
    cairo_stroke_preserve(cr);
    fillWith(cr, linear(x, y - size, x, y + size, {{0, {1, 1, 1}}, {1, hex(0xfff1e4)}}));
  }
}

void drawSlice(Canvas& c, int world, int kind, const Materials& m, bool withEmblem) {
  softShadow(c, darken(m.baseDeep, 0.5), 0.4, 4, 0, 2.5, [&](cairo_t* cr) {
    kindSectorPath(cr, kind);
    cairo_fill(cr);
  });
  switch (world) {
    case 1:
      donutBody(c, kind, m);
      break;
    case 2:
      cupcakeBody(c, kind, m);
      break;
    default:
      pieBody(c, kind, m);
      break;
  }
  if (withEmblem) {
    double x, y;
    emblemCentre(spanOf(kind), kEmblemRadius, x, y);
    drawEmblem(c, kind, x, y, kEmblemSize, m.topping);
  }
}

void drawGoldenRing(Canvas& c, int world) {
  cairo_t* cr = c.cr.get();
  const Gold& g = gold();
  // A warm glow behind the ring marks it as special from across the board.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 99, 0, 2 * kPi);
  fillWith(cr, radial(0, 0, 60, 99, {{0, g.light, 0}, {0.45, g.light, 0.55}, {1, g.light, 0}}));

  Canvas ring = makeLayer(c);
  const Materials m = goldenOf(world);
  for (int kind = 1; kind <= 6; ++kind) drawSlice(ring, world, kind, m, false);
  // Metal sheen: bright diagonal bands laid only over the ring's own pixels.
  cairo_t* rc = ring.cr.get();
  cairo_set_operator(rc, CAIRO_OPERATOR_ATOP);
  cairo_rectangle(rc, -100, -100, 200, 200);
  fillWith(rc, linear(-75, -85, 75, 85,
                      {{0, g.shine, 0.75},
                       {0.14, g.shine, 0},
                       {0.32, g.deep, 0.22},
                       {0.42, g.shine, 0},
                       {0.48, g.shine, 0.65},
                       {0.55, g.shine, 0},
                       {0.72, g.deep, 0.3},
                       {0.84, g.shine, 0.35},
                       {1, g.deep, 0.45}}));
  paintLayer(c, ring);

  const double spots[][3] = {{-52, -62, 9}, {70, -30, 6}, {48, 66, 8},
                             {-72, 34, 5},  {8, -80, 5},  {-20, 58, 4}};
  for (const auto& p : spots) sparkle(cr, p[0], p[1], p[2]);
}

}  // namespace assetgen
