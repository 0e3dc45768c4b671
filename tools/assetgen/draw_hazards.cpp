// The hazards of the later levels: ice that freezes a circle, how it
// breaks, and the pie slice the thief's hand carries away.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw.h"
#include "shapes.h"
#include "sprites.h"

namespace assetgen {

namespace {

// The ice covers the whole plate (radius 106) with a little to spare.
constexpr double kIceRadius = 110;
const Rgb kIceDeep = hex(0x3f9fd8);
const Rgb kIceLight = hex(0xbfeeff);

struct Point {
  double x, y;
};

// The ice block at `solid` (0: a first film of frost, 1: a clear block):
// a translucent body, darker at the rim, with facets, a bevel and shine.
void iceBody(cairo_t* cr, double solid) {
  const double a = 0.25 + 0.75 * solid;
  circlePath(cr, 0, 0, kIceRadius);
  fillWith(cr, radial(-30, -35, 10, 0, 0, kIceRadius,
                      {{0, kIceLight, 0.25 + 0.35 * solid},
                       {0.7, mix(kIceLight, kIceDeep, 0.4), 0.3 + 0.45 * solid},
                       {1, kIceDeep, 0.45 + 0.45 * solid}}));
  // Facets: broad planes a shade lighter or darker, as in cut ice.
  Dice dice(5);
  for (int i = 0; i < 7; ++i) {
    const double a0 = 2 * kPi * i / 7 + dice.range(-0.2, 0.2), a1 = a0 + dice.range(0.7, 1.1);
    const double r0 = dice.range(20, 50);
    cairo_move_to(cr, r0 * std::cos(a0 + 0.4), r0 * std::sin(a0 + 0.4));
    cairo_line_to(cr, kIceRadius * std::cos(a0), kIceRadius * std::sin(a0));
    cairo_arc(cr, 0, 0, kIceRadius, a0, a1);
    cairo_close_path(cr);
    setSource(cr, i % 2 ? hex(0xffffff) : kIceDeep, (i % 2 ? 0.16 : 0.1) * solid);
    cairo_fill(cr);
  }
  // The bevel: lit along the top left, shaded along the bottom right.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, kIceRadius - 5, 0.95 * kPi, 1.6 * kPi);
  setSource(cr, {1, 1, 1}, 0.75 * a);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, kIceRadius - 4, 0.05 * kPi, 0.6 * kPi);
  setSource(cr, darken(kIceDeep, 0.2), 0.35 * a);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  circlePath(cr, 0, 0, kIceRadius - 0.8);
  setSource(cr, darken(kIceDeep, 0.3), 0.8 * a);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Streaks of shine across the upper left.
  capsulePath(cr, -62, -28, -26, -66, 6);
  capsulePath(cr, -58, -2, -2, -60, 3);
  setSource(cr, {1, 1, 1}, 0.55 * solid);
  cairo_fill(cr);
  sparklePath(cr, 48, -50, 7 * solid + 2);
  sparklePath(cr, -40, 55, 5 * solid + 1);
  setSource(cr, {1, 1, 1}, 0.9 * a);
  cairo_fill(cr);
}

// Feathery frost growing in from the rim, `reach` px long.
void frostFringe(cairo_t* cr, double reach, double alpha) {
  Dice dice(11);
  for (int i = 0; i < 26; ++i) {
    const double a = 2 * kPi * i / 26 + dice.range(-0.08, 0.08);
    const double len = reach * dice.range(0.6, 1.0);
    const double ca = std::cos(a), sa = std::sin(a);
    const double r0 = kIceRadius - 2, r1 = r0 - len;
    cairo_move_to(cr, r0 * ca, r0 * sa);
    cairo_line_to(cr, r1 * ca, r1 * sa);
    // Side branches pointing on inwards, shorter towards the tip.
    for (int k = 1; k <= 3; ++k) {
      const double r = r0 - len * k / 4.0, b = len * (0.42 - 0.09 * k);
      for (int side = -1; side <= 1; side += 2) {
        const double ba = a + kPi + side * 0.7;
        cairo_move_to(cr, r * ca, r * sa);
        cairo_line_to(cr, r * ca + b * std::cos(ba), r * sa + b * std::sin(ba));
      }
    }
  }
  setSource(cr, {1, 1, 1}, alpha);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  circlePath(cr, 0, 0, kIceRadius - 1.5);
  setSource(cr, {1, 1, 1}, alpha * 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// --- breaking ---------------------------------------------------------------

constexpr int kRays = 7;
constexpr double kRings[] = {0, 46, 82, kIceRadius};

// A jagged crack from a to b: the same jags whichever piece asks for it.
std::vector<Point> crack(Point a, Point b, std::uint32_t seed, int jags) {
  Dice dice(seed);
  std::vector<Point> pts{a};
  const double nx = -(b.y - a.y), ny = b.x - a.x, len = std::hypot(nx, ny);
  for (int k = 1; k < jags; ++k) {
    const double t = static_cast<double>(k) / jags, off = dice.range(-0.09, 0.09) * len;
    pts.push_back({a.x + (b.x - a.x) * t + off * nx / len, a.y + (b.y - a.y) * t + off * ny / len});
  }
  pts.push_back(b);
  return pts;
}

double rayAngle(int i) {
  Dice dice(static_cast<std::uint32_t>(100 + ((i % kRays) + kRays) % kRays));
  return -kPi / 2 + 2 * kPi * i / kRays + dice.range(-0.18, 0.18);
}

Point polar(double r, double a) { return {r * std::cos(a), r * std::sin(a)}; }

std::vector<Point> rayCrack(int i, int ring) {
  const double a = rayAngle(i);
  return crack(polar(kRings[ring], a), polar(kRings[ring + 1], a),
               static_cast<std::uint32_t>(200 + (i % kRays) * 7 + ring), 3);
}

// A ring crack between rays i and i + 1; the outer rim is a smooth arc.
std::vector<Point> ringCrack(int i, int ring) {
  const double a0 = rayAngle(i), a1 = rayAngle(i + 1);
  std::vector<Point> pts;
  Dice dice(static_cast<std::uint32_t>(300 + i * 5 + ring));
  const int steps = ring == 3 ? 16 : 4;
  for (int k = 0; k <= steps; ++k) {
    const double jag = (ring == 3 || k == 0 || k == steps) ? 0 : dice.range(-5, 5);
    pts.push_back(polar(kRings[ring] + jag, a0 + (a1 - a0) * k / steps));
  }
  return pts;
}

void addPoints(cairo_t* cr, const std::vector<Point>& pts, bool reverse) {
  const int n = static_cast<int>(pts.size());
  for (int k = 0; k < n; ++k) {
    const Point& p = pts[static_cast<std::size_t>(reverse ? n - 1 - k : k)];
    cairo_line_to(cr, p.x, p.y);
  }
}

void piecePath(cairo_t* cr, int i, int ring) {
  cairo_new_path(cr);
  addPoints(cr, rayCrack(i, ring), false);
  addPoints(cr, ringCrack(i, ring + 1), false);
  addPoints(cr, rayCrack(i + 1, ring), true);
  if (ring > 0) addPoints(cr, ringCrack(i, ring), true);
  cairo_close_path(cr);
}

// The cracks drawn over unbroken ice: rays out to `reach`, ring cracks too
// once the rays have reached the rim.
void cracks(cairo_t* cr, double reach, bool withRings) {
  cairo_new_path(cr);
  for (int i = 0; i < kRays; ++i)
    for (int ring = 0; ring < 3 && kRings[ring] < reach; ++ring) {
      std::vector<Point> pts = rayCrack(i, ring);
      cairo_move_to(cr, pts[0].x, pts[0].y);
      for (const Point& p : pts)
        if (std::hypot(p.x, p.y) <= reach + 1) cairo_line_to(cr, p.x, p.y);
    }
  if (withRings)
    for (int i = 0; i < kRays; ++i)
      for (int ring = 1; ring <= 2; ++ring) {
        std::vector<Point> pts = ringCrack(i, ring);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        addPoints(cr, pts, false);
      }
  cairo_path_t* path = cairo_copy_path(cr);
  setSource(cr, darken(kIceDeep, 0.35), 0.6);
  cairo_set_line_width(cr, 3.6);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  setSource(cr, {1, 1, 1}, 0.95);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

// One piece of the block, moved out from the middle and turned a little.
void brokenPiece(Canvas& c, int i, int ring, double spread) {
  cairo_t* cr = c.cr.get();
  const double mid = (rayAngle(i) + rayAngle(i + 1)) / 2;
  const double r = (kRings[ring] + kRings[ring + 1]) / 2;
  Dice dice(static_cast<std::uint32_t>(400 + i * 3 + ring));
  const double push = spread * (3 + 2.5 * ring) * dice.range(0.7, 1.1);
  const double shrink = 1 - spread * dice.range(0.08, 0.16) * (ring == 0 ? 1.5 : 1);
  const double turn = spread * dice.range(-0.12, 0.12);
  cairo_save(cr);
  cairo_translate(cr, r * std::cos(mid) + push * std::cos(mid),
                  r * std::sin(mid) + push * std::sin(mid));
  cairo_rotate(cr, turn);
  cairo_scale(cr, shrink, shrink);
  cairo_translate(cr, -r * std::cos(mid), -r * std::sin(mid));
  piecePath(cr, i, ring);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  iceBody(cr, 1);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  setSource(cr, darken(kIceDeep, 0.3), 0.8);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  setSource(cr, {1, 1, 1}, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

// Small shards flying out beyond the pieces, and a puff of frost dust.
void shards(cairo_t* cr, int count, double alpha) {
  Dice dice(77);
  for (int k = 0; k < count; ++k) {
    const double a = dice.range(0, 2 * kPi), r = dice.range(86, 110), s = dice.range(4, 8);
    const double turn = dice.range(0, kPi);
    const double x = r * std::cos(a), y = r * std::sin(a);
    cairo_move_to(cr, x + s * std::cos(turn), y + s * std::sin(turn));
    cairo_line_to(cr, x + 0.6 * s * std::cos(turn + 2.2), y + 0.6 * s * std::sin(turn + 2.2));
    cairo_line_to(cr, x + 0.8 * s * std::cos(turn + 4.0), y + 0.8 * s * std::sin(turn + 4.0));
    cairo_close_path(cr);
    setSource(cr, kIceLight, alpha);
    cairo_fill_preserve(cr);
    setSource(cr, {1, 1, 1}, alpha);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

}  // namespace

void drawIce(Canvas& c, int frame) {
  cairo_t* cr = c.cr.get();
  static const double kSolid[] = {0.1, 0.4, 0.7, 1};
  static const double kFrost[] = {26, 40, 32, 22};
  const int f = std::clamp(frame, 0, 3);
  iceBody(cr, kSolid[f]);
  frostFringe(cr, kFrost[f], f == 3 ? 0.45 : 0.5 + 0.15 * f);
}

void drawIceBreaking(Canvas& c, int frame) {
  cairo_t* cr = c.cr.get();
  const int f = std::clamp(frame, 0, 3);
  if (f < 2) {
    iceBody(cr, 1);
    cracks(cr, f == 0 ? 60 : kIceRadius, f == 1);
    return;
  }
  const double spread = f == 2 ? 0.35 : 1;
  for (int ring = 2; ring >= 0; --ring)
    for (int i = 0; i < kRays; ++i) brokenPiece(c, i, ring, spread);
  shards(cr, f == 2 ? 6 : 16, f == 2 ? 0.7 : 0.95);
}

void drawStolenSlice(Canvas& c, int subLevel) {
  cairo_t* cr = c.cr.get();
  const double a = kindAngle(5);
  cairo_save(cr);
  cairo_translate(cr, -kRingMid * std::cos(a), -kRingMid * std::sin(a));
  drawSlice(c, 3, 5, slicesOf(3, subLevel, 5), true);
  cairo_restore(cr);
}

}  // namespace assetgen
