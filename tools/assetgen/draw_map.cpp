// The level map (720 x 3840, its origin at the bottom left): a candy trail
// winds up from the pink candy land through the mint glacier to the caramel
// kitchen, past the fifteen places where the game draws the level badges,
// and on into a dreamy sky where the next levels wait behind locks.
// Everything here is laid out in map pixels, y growing down from the top.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/level_shape.h"
#include "lettering.h"
#include "map_scenery.h"
#include "palette.h"
#include "shapes.h"
#include "sprites.h"
#include "widgets.h"

namespace assetgen {

namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 3840;

struct P {
  double x, y;
};

// Where the game puts the level badges and the mascots, in map pixels.
// The map at rest stands with its picture's top this far above the canvas.
constexpr double kPictureTop = -2560;
const std::array<P, art::kLevelCount> kLevels = [] {
  std::array<P, art::kLevelCount> spots{};
  for (int i = 0; i < art::kLevelCount; ++i)
    spots[i] = {art::kLevelShapes[i].mapX, art::kLevelShapes[i].mapY - kPictureTop};
  return spots;
}();
const P kPenguin{514, 3672};
const P kPieMan{514, 1960};
// Past the last level the trail fades off into the clouds, by two locks.
const P kLocks[2] = {{285, 1745}, {455, 1610}};

// Where each world's ground begins, from the top: the sky ends at the
// first, and each lower world's hills rise over the one above.
const double kWorldTop[4] = {0, 3170, 2545, 1840};

double ridge(double x, double base, double amp, double phase) {
  return base - amp * (0.6 * std::sin(x / 115 + phase) + 0.4 * std::sin(x / 47 + 2.3 * phase));
}

// A band of hills from its ridge down to the bottom of the map.
void hills(Canvas& c, double base, double amp, double phase, Rgb top, Rgb bottom, double shadow) {
  cairo_t* cr = c.cr.get();
  const auto shape = [&](cairo_t* l) {
    cairo_move_to(l, -10, kHeight);
    for (double x = -10; x <= kWidth + 10; x += 6) cairo_line_to(l, x, ridge(x, base, amp, phase));
    cairo_line_to(l, kWidth + 10, kHeight);
    cairo_close_path(l);
  };
  // Only the shadow's rim above the ridge shows, so only a strip along the
  // ridge is blurred, not the whole band down to the bottom of the map.
  if (shadow > 0)
    softShadow(c, darken(bottom, 0.5), shadow, 10, 0, -5, [&](cairo_t* l) {
      for (double x = -10; x <= kWidth + 10; x += 6)
        cairo_line_to(l, x, ridge(x, base, amp, phase));
      for (double x = kWidth + 10; x >= -10; x -= 6)
        cairo_line_to(l, x, ridge(x, base, amp, phase) + 40);
      cairo_close_path(l);
      cairo_fill(l);
    });
  shape(cr);
  fillWith(cr, linear(0, base - amp, 0, base + 420, {{0, top}, {1, bottom}}));
  // A lit edge along the ridge.
  cairo_new_path(cr);
  for (double x = -10; x <= kWidth + 10; x += 6)
    cairo_line_to(cr, x, ridge(x, base, amp, phase) + 3);
  setSource(cr, {1, 1, 1}, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Caramel sauce poured along a ridge, dripping down.
void caramelDrips(cairo_t* cr, double base, double amp, double phase) {
  const Rgb caramel = hex(0xd98a3a);
  cairo_move_to(cr, -10, ridge(-10, base, amp, phase) - 2);
  for (double x = -10; x <= kWidth + 10; x += 6)
    cairo_line_to(cr, x, ridge(x, base, amp, phase) - 2);
  for (double x = kWidth + 10; x >= -10; x -= 6) {
    const double drip = 14 + 22 * std::pow(std::max(0.0, std::sin(x / 19 + phase * 5)), 8);
    cairo_line_to(cr, x, ridge(x, base, amp, phase) + drip);
  }
  cairo_close_path(cr);
  fillWith(cr,
           linear(0, base - amp, 0, base + amp + 30, {{0, lighten(caramel, 0.3)}, {1, caramel}}));
}

// The trail through all fifteen levels, as a dense polyline: a Catmull-Rom
// spline, so it passes exactly through each badge's place.
std::vector<P> trail(const std::vector<P>& knots) {
  std::vector<P> pts;
  const int n = static_cast<int>(knots.size());
  for (int i = 0; i + 1 < n; ++i) {
    const P& p0 = knots[static_cast<std::size_t>(std::max(i - 1, 0))];
    const P& p1 = knots[static_cast<std::size_t>(i)];
    const P& p2 = knots[static_cast<std::size_t>(i + 1)];
    const P& p3 = knots[static_cast<std::size_t>(std::min(i + 2, n - 1))];
    for (int k = 0; k < 40; ++k) {
      const double t = k / 40.0, t2 = t * t, t3 = t2 * t;
      const auto at = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (3 * b - a - 3 * c + d) * t3);
      };
      pts.push_back({at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  pts.push_back(knots.back());
  return pts;
}

std::vector<P> levelTrail() {
  std::vector<P> knots{{385, 3870}};
  knots.insert(knots.end(), std::begin(kLevels), std::end(kLevels));
  return trail(knots);
}

std::vector<P> ghostTrail() {
  return trail({kLevels[art::kLevelCount - 2],
                kLevels[art::kLevelCount - 1],
                {292, 1880},
                kLocks[0],
                kLocks[1],
                {560, 1500},
                {590, 1440}});
}

void polyline(cairo_t* cr, const std::vector<P>& pts) {
  cairo_new_path(cr);
  for (const P& p : pts) cairo_line_to(cr, p.x, p.y);
}

// The world a point of the map belongs to, by height.
int worldAt(double y) { return y >= kWorldTop[1] ? 1 : y >= kWorldTop[2] ? 2 : 3; }

// Candy dots along a trail, skipping the badges' places and the first
// `skipFirst` points; they fade from `startAlpha` to `endAlpha` along it,
// so the trail past the last level thins out into the clouds.
void candyDots(cairo_t* cr, const std::vector<P>& pts, double startAlpha, double endAlpha,
               std::size_t skipFirst) {
  static const Rgb kDots[4][2] = {{},
                                  {hex(0xff6f9e), hex(0xffffff)},
                                  {hex(0x3fbfa8), hex(0xffffff)},
                                  {hex(0xe0883a), hex(0xfff3dc)}};
  double total = 0;
  for (std::size_t i = 1; i < pts.size(); ++i)
    total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  double run = 0, next = 0;
  int count = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const double seg = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    while (next <= run + seg) {
      const double t = (next - run) / seg;
      const P p{pts[i - 1].x + (pts[i].x - pts[i - 1].x) * t,
                pts[i - 1].y + (pts[i].y - pts[i - 1].y) * t};
      next += 26;
      bool onBadge = false;
      for (const P& l : kLevels) onBadge = onBadge || std::hypot(p.x - l.x, p.y - l.y) < 62;
      if (onBadge || i < skipFirst) continue;
      const double alpha = startAlpha + (endAlpha - startAlpha) * (run / total);
      const Rgb colour = kDots[worldAt(p.y)][count++ % 2];
      circlePath(cr, p.x, p.y + 1.5, 7);
      setSource(cr, darken(colour, 0.5), 0.3 * alpha);
      cairo_fill(cr);
      circlePath(cr, p.x, p.y, 6.5);
      fillWith(cr, radial(p.x - 2, p.y - 2, 0.5, p.x, p.y, 6.5,
                          {{0, lighten(colour, 0.6), alpha},
                           {0.7, colour, alpha},
                           {1, darken(colour, 0.15), alpha}}));
    }
    run += seg;
  }
}

void road(Canvas& c, const std::vector<P>& pts) {
  cairo_t* cr = c.cr.get();
  softShadow(c, hex(0x7a4a6a), 0.25, 6, 0, 4, [&](cairo_t* l) {
    polyline(l, pts);
    cairo_set_line_width(l, 46);
    cairo_stroke(l);
  });
  polyline(cr, pts);
  setSource(cr, hex(0xffffff), 0.55);
  cairo_set_line_width(cr, 46);
  cairo_stroke(cr);
  polyline(cr, pts);
  setSource(cr, hex(0xfff7f0), 0.8);
  cairo_set_line_width(cr, 36);
  cairo_stroke(cr);
}

// A plate under each badge, so the badges stand on the trail.
void badgePads(Canvas& c) {
  cairo_t* cr = c.cr.get();
  for (int i = 0; i < art::kLevelCount; ++i) {
    const P& l = kLevels[i];
    const Theme& t = theme(art::kLevelShapes[i].code / 10);
    softShadow(c, t.deep, 0.35, 6, 0, 8, [&](cairo_t* s) {
      circlePath(s, l.x, l.y, 60);
      cairo_fill(s);
    });
    circlePath(cr, l.x, l.y, 61);
    fillWith(cr,
             radial(l.x, l.y - 20, 10, l.x, l.y, 61,
                    {{0, {1, 1, 1}}, {0.8, lighten(t.light, 0.3)}, {1, t.light}}),
             true);
    setSource(cr, mix(t.base, t.deep, 0.4), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// Fine texture over each world's ground: sprinkles in the candy land,
// glints of snow on the glacier, crumbs in the kitchen.
void groundTexture(Canvas& c) {
  cairo_t* cr = c.cr.get();
  scatterSprinkles(cr, 0, kWorldTop[1] + 20, kWidth, kHeight, 260, 0.55, 61,
                   [](double, double) { return true; });
  Dice dice(62);
  for (int i = 0; i < 160; ++i) {
    const double x = dice.range(0, kWidth), y = dice.range(kWorldTop[2] + 20, kWorldTop[1]);
    sparklePath(cr, x, y, dice.range(2.5, 5));
  }
  setSource(cr, {1, 1, 1}, 0.85);
  cairo_fill(cr);
  for (int i = 0; i < 220; ++i) {
    const double x = dice.range(0, kWidth), y = dice.range(kWorldTop[3] + 30, kWorldTop[2]);
    circlePath(cr, x, y, dice.range(1.5, 3.2));
  }
  setSource(cr, hex(0xb8642a), 0.3);
  cairo_fill(cr);
}

struct Keep {
  std::vector<P> trail;
  bool clear(double x, double y, double r) const {
    for (const P& l : kLevels)
      if (std::hypot(x - l.x, y - l.y) < 70 + r) return false;
    for (const P& m : {kPenguin, kPieMan})
      if (std::hypot(x - m.x, y - 10 - m.y) < 92 + r) return false;
    for (std::size_t i = 0; i < trail.size(); i += 3)
      if (std::hypot(x - trail[i].x, y - trail[i].y) < 32 + r) return false;
    return true;
  }
};

struct Prop {
  double x, y, s;
  int kind;
};

// Scatters a world's props over its ground, clear of trail, badges,
// mascots and each other, and draws them back to front.
void scenery(Canvas& c, int world, const Keep& keep, std::vector<P>& taken) {
  const double top = kWorldTop[world] + 60,
               bottom = world == 1 ? kHeight - 10 : kWorldTop[world - 1] + 40;
  Dice dice(static_cast<std::uint32_t>(world * 97));
  std::vector<Prop> props;
  for (int tries = 0; tries < 3000 && props.size() < 34; ++tries) {
    const Prop p{dice.range(20, kWidth - 20), dice.range(top, bottom), dice.range(0.75, 1.25),
                 static_cast<int>(dice.unit() * 3)};
    const double r = 30 * p.s;
    bool clear = keep.clear(p.x, p.y - r, r);
    for (const P& o : taken) clear = clear && std::hypot(p.x - o.x, p.y - o.y) > r + 34;
    if (!clear) continue;
    props.push_back(p);
    taken.push_back({p.x, p.y});
  }
  std::sort(props.begin(), props.end(), [](const Prop& a, const Prop& b) { return a.y < b.y; });
  static const Rgb kPops[] = {hex(0xff7fae), hex(0xffd84a), hex(0x8fd8ff), hex(0xc9a0ff)};
  int n = 0;
  for (const Prop& p : props) {
    const Rgb pop = kPops[n++ % 4];
    switch (world * 10 + p.kind) {
      case 10:
        lollipopTree(c, p.x, p.y, p.s, pop);
        break;
      case 11:
        candyCane(c, p.x, p.y, p.s);
        break;
      case 12:
        gumdrop(c, p.x, p.y, p.s, pop);
        break;
      case 20:
        snowyPine(c, p.x, p.y, p.s);
        break;
      case 21:
        iceCrystal(c, p.x, p.y, p.s);
        break;
      case 22:
        p.s > 1.1 ? snowman(c, p.x, p.y, p.s) : snowyPine(c, p.x, p.y, p.s * 0.8);
        break;
      case 30:
        cherryTree(c, p.x, p.y, p.s);
        break;
      case 31:
        littlePie(c, p.x, p.y, p.s);
        break;
      default:
        cookieStone(c, p.x, p.y, p.s);
        break;
    }
  }
}

// A wooden signpost naming a world.
void signpost(Canvas& c, double x, double y, const std::string& name, Rgb board) {
  cairo_t* cr = c.cr.get();
  useLetteringFont(cr, 22);
  cairo_text_extents_t e;
  cairo_text_extents(cr, name.c_str(), &e);
  const double w = e.width + 30, h = 40;
  softShadow(c, hex(0x5a2a4a), 0.3, 4, 2, 4, [&](cairo_t* l) {
    roundedRectPath(l, x - w / 2, y - 70, w, h, 10);
    cairo_rectangle(l, x - 4, y - 40, 8, 40);
    cairo_fill(l);
  });
  cairo_rectangle(cr, x - 4, y - 40, 8, 40);
  setSource(cr, hex(0x8a5a3a));
  cairo_fill(cr);
  roundedRectPath(cr, x - w / 2, y - 70, w, h, 10);
  setSource(cr, ink(board));
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, y - 70, 0, y - 30, {{0, lighten(board, 0.35)}, {1, board}}));
  drawPlainText(cr, name, x, y - 50, 22, {1, 1, 1});
}

}  // namespace

void drawMap(Canvas& c) {
  cairo_t* cr = c.cr.get();
  cairo_save(cr);
  cairo_translate(cr, 0, -kHeight);
  mapSky(c);
  const Theme& t3 = theme(3);
  hills(c, kWorldTop[3], 30, 0.4, hex(0xffe1b8), hex(0xf7bf80), 0);
  caramelDrips(cr, kWorldTop[3], 30, 0.4);
  hills(c, 2150, 40, 1.7, hex(0xfbd09a), hex(0xf2b066), 0.25);
  hills(c, 2390, 35, 2.9, mix(t3.light, t3.base, 0.6), t3.base, 0.25);
  hills(c, kWorldTop[2], 34, 0.9, hex(0xf2fcfb), hex(0xbfeee6), 0.3);
  hills(c, 2770, 40, 2.2, hex(0xfbffff), hex(0xc9f0ea), 0.25);
  hills(c, 2960, 36, 3.6, hex(0xe6faf6), hex(0xaee6dd), 0.25);
  hills(c, kWorldTop[1], 36, 1.3, hex(0xffe0ec), hex(0xffc0d8), 0.3);
  hills(c, 3420, 44, 2.6, hex(0xffd3e4), hex(0xffb3cf), 0.25);
  hills(c, 3640, 36, 4.1, hex(0xffe4ee), hex(0xffc6dc), 0.25);

  // The cloud bank where the sky meets the caramel kitchen.
  Dice dice(41);
  for (double x = -40; x < kWidth + 60; x += 110)
    drawPuffCloud(c, x + dice.range(-20, 20), kWorldTop[3] - 30 + dice.range(-20, 15),
                  dice.range(170, 230), 0.95);
  drawPuffCloud(c, 130, 1300, 220, 0.8);
  drawPuffCloud(c, 600, 1150, 180, 0.7);
  drawPuffCloud(c, 110, 900, 160, 0.7);
  drawPuffCloud(c, 620, 760, 200, 0.75);
  drawPuffCloud(c, 360, 250, 240, 0.5);
  cupcakeBalloon(c, 150, 720, 1.3);
  cupcakeBalloon(c, 590, 1020, 0.9);

  groundTexture(c);
  const std::vector<P> levels = levelTrail();
  const std::vector<P> ghost = ghostTrail();
  road(c, levels);
  candyDots(cr, levels, 1, 1, 0);
  candyDots(cr, ghost, 0.9, 0.15, 42);
  for (const P& l : kLocks) lockedBadge(c, l.x, l.y, 0.9);
  drawRibbon(c, 360, 1330, 520, 70, hex(0xb67cf2), "More levels coming soon!", 30);

  Keep keep{levels};
  keep.trail.insert(keep.trail.end(), ghost.begin(), ghost.end());
  std::vector<P> taken{{120, 3800}, {610, 3150}, {600, 2520}};
  for (int world = 3; world >= 1; --world) scenery(c, world, keep, taken);
  signpost(c, 120, 3800, "Candy Shop", hex(0xff7fae));
  signpost(c, 610, 3150, "Mint Glacier", hex(0x3fbfa8));
  signpost(c, 600, 2520, "Caramel Kitchen", hex(0xd98a3a));
  badgePads(c);
  cairo_restore(cr);
}

}  // namespace assetgen
