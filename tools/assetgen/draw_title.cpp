// The title screen and the main menu (720 x 1280, origin top left): the
// "Sweet Rings" logo over a pastel sunburst, with rings of the three worlds.
// The main menu keeps the places of its PLAY and sound buttons calm.
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "lettering.h"
#include "palette.h"
#include "shapes.h"
#include "sprites.h"
#include "widgets.h"

namespace assetgen {

namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 1280;
// Shared by the logo's shadow, rims and letter outlines and by the donut's edge, so the donut
// looks cut from the same sticker as the words.
const Rgb kLogoInk = hex(0x6b2354);

// Covers the whole screen with an opaque-stop gradient, then lays pale wedges over it, so it has
// to run before anything else is drawn.
void sunburst(cairo_t* cr, double cx, double cy, Rgb centre, Rgb edge) {
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  fillWith(
      cr, radial(cx, cy, 40, cx, cy, 1100, {{0, lighten(centre, 0.6)}, {0.35, centre}, {1, edge}}));
  // The count must stay even for filled and bare wedges to alternate all the way round: i = 0, 2,
  // ... 26 fills 14 wedges of about 12.9 degrees. With an odd count the last filled wedge would
  // touch the first.
  const int rays = 28;
  for (int i = 0; i < rays; i += 2) {
    const double a0 = 2 * kPi * i / rays, a1 = 2 * kPi * (i + 1) / rays;
    cairo_move_to(cr, cx, cy);
    // A reach of 1500 puts the wedge ends off the screen; from (360, 330) the farthest corner is
    // about 1016 away.
    cairo_line_to(cr, cx + 1500 * std::cos(a0), cy + 1500 * std::sin(a0));
    cairo_line_to(cr, cx + 1500 * std::cos(a1), cy + 1500 * std::sin(a1));
    cairo_close_path(cr);
  }
  fillWith(cr, radial(cx, cy, 60, cx, cy, 1000, {{0, {1, 1, 1}, 0.3}, {1, {1, 1, 1}, 0.06}}));
}

// One word of the logo: a plum edge round a white sticker edge round the
// inked, glossy letters.
void logoWord(Canvas& c, const std::string& text, double cx, double cy, double size, Rgb top,
              Rgb bottom) {
  cairo_t* cr = c.cr.get();
  // The sum of the letter outline, the white edge and a last plum band. At size 128 that is 10.88
  // + 9.6 + 5.76 = 26.24. A stroke straddles its path, so the line width below is twice this.
  const double rim = size * 0.085 + size * 0.075 + size * 0.045;
  // Paints with whatever source the context holds, so it serves both the shadow layer and the
  // canvas. The stroke makes the rim and the fill closes the letters' insides.
  const auto outer = [&](cairo_t* l) {
    cairo_new_path(l);
    letteringPath(l, text, cx, cy, size);
    cairo_set_line_width(l, 2 * rim);
    cairo_stroke_preserve(l);
    cairo_fill(l);
  };
  softShadow(c, kLogoInk, 0.45, size * 0.06, 0, size * 0.08, outer);
  setSource(cr, kLogoInk);
  outer(cr);
  Lettering l;
  l.size = size;
  l.top = top;
  l.bottom = bottom;
  l.outline = kLogoInk;
  l.outlineWidth = size * 0.085;
  l.sticker = size * 0.075;
  // The shadow was already cast from the full plum rim above; a second one here would fall on that
  // rim.
  l.shadow = 0;
  l.gloss = 0.6;
  drawLettering(c, text, cx, cy, l);
}

// A glazed mini donut, the dot over the logo's i.
void logoDonut(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr.get();
  // The inner circle runs against the outer one, so the nonzero rule leaves the hole open. The new
  // sub-paths stop Cairo from joining the two circles with a line.
  const auto ring = [&](cairo_t* l, double outer, double inner) {
    cairo_new_sub_path(l);
    cairo_arc(l, x, y, outer, 0, 2 * kPi);
    cairo_new_sub_path(l);
    cairo_arc_negative(l, x, y, inner, 2 * kPi, 0);
  };
  // The layers go from widest to narrowest, each leaving a border of the one below. For r = 19.2
  // the plum reaches 28.8, the white about 25.2 and the dough 19.2.
  const double edge = r * 0.5;
  ring(cr, r + edge, 0.01);
  setSource(cr, kLogoInk);
  cairo_fill(cr);
  ring(cr, r + edge * 0.62, r * 0.36 - edge * 0.62);
  setSource(cr, {1, 1, 1});
  cairo_fill(cr);
  ring(cr, r, r * 0.36);
  fillWith(cr,
           radial(x - r * 0.3, y - r * 0.3, 0, x, y, r, {{0, hex(0xffe0b0)}, {1, hex(0xd98e4a)}}),
           true);
  setSource(cr, kLogoInk);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Seven whole waves make the glaze edge meet itself without a step. It swings between 0.80 r and
  // 0.92 r, inside the dough, and the 0.48 r hole cut below leaves dough showing round the 0.36 r
  // one.
  for (int i = 0; i <= 60; ++i) {
    const double a = 2 * kPi * i / 60, rr = r * (0.86 + 0.06 * std::sin(a * 7));
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, x, y, r * 0.48, 2 * kPi, 0);
  fillWith(cr,
           radial(x - r * 0.3, y - r * 0.4, 0, x, y, r, {{0, hex(0xffc2dc)}, {1, hex(0xff5c93)}}));
  static const Rgb kSprinkles[] = {hex(0xffffff), hex(0xfff27a), hex(0x8fe3ff), hex(0xb8f58f)};
  // Sprinkles sit at 0.67 r, between the glaze's hole and its wavy edge. Each is turned 135
  // degrees from the one before so they look strewn, and sprinkles of the same colour end up
  // opposite each other.
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * kPi * i / 8 + 0.3, rr = r * 0.67, turn = a * 3;
    const double sx = x + rr * std::cos(a), sy = y + rr * std::sin(a), d = r * 0.1;
    capsulePath(cr, sx - d * std::cos(turn), sy - d * std::sin(turn), sx + d * std::cos(turn),
                sy + d * std::sin(turn), r * 0.05);
    setSource(cr, kSprinkles[i % 4]);
    cairo_fill(cr);
  }
}

// "Sweet" over "Rings", tilted a little, the i dotted with a donut.
void drawLogo(Canvas& c, double cx, double cy, double scale) {
  cairo_t* cr = c.cr.get();
  cairo_save(cr);
  // Moving first, then turning and scaling, makes the tilt pivot on (cx, cy). All positions up to
  // the restore are therefore in the logo's own untilted units.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.06);
  cairo_scale(cr, scale, scale);
  const double big = 128;
  logoWord(c, "Sweet", -18, -62, big, hex(0xffc4dc), hex(0xff4d8d));
  // "Rings" is written with a dotless i so a donut can dot it.
  const std::string rings = "R\xc4\xb1ngs";
  logoWord(c, rings, 22, 68, big, hex(0xfff0a0), hex(0xffa020));
  // Measure at the same font and size that drew the word, or the donut would miss the i.
  useLetteringFont(cr, big);
  cairo_text_extents_t all, r, i, caps;
  cairo_text_extents(cr, rings.c_str(), &all);
  cairo_text_extents(cr, "R", &r);
  cairo_text_extents(cr, "\xc4\xb1", &i);
  cairo_text_extents(cr, "H", &caps);
  // This repeats the centring in letteringPath to find where the word's pen started, with 22 and
  // 68 from the call above. Change the three together.
  const double left = 22 - all.x_bearing - all.width / 2;
  const double baseline = 68 - caps.y_bearing / 2;
  // The R's advance leads to the i, whose bearing and half width give the middle of its stem.
  // y_bearing is negative, so adding it climbs to the stem's top. The centre lies 25.6 above that,
  // leaving 6.4 between the dough and the letter.
  logoDonut(c, left + r.x_advance + i.x_bearing + i.width / 2, baseline + i.y_bearing - big * 0.2,
            big * 0.15);
  for (const auto& s : {std::array<double, 3>{-190, -120, 16},
                        {200, -110, 12},
                        {230, 40, 18},
                        {-215, 95, 11},
                        {120, -150, 8}})
    sparklePath(cr, s[0], s[1], s[2]);
  setSource(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_restore(cr);
}

// Each spot is {x, y, radius}. A point on a circle's rim counts as clear, and an empty list clears
// every point. For {360, 380, 290}, (360, 100) is 280 away and fails, while (360, 90) is exactly
// 290 away and passes.
bool clearOf(double x, double y, std::initializer_list<std::array<double, 3>> spots) {
  for (const auto& s : spots)
    if (std::hypot(x - s[0], y - s[1]) < s[2]) return false;
  return true;
}

// The three worlds' rings stacked in a little pyramid.
void ringStack(Canvas& c, double cx, double cy, double scale) {
  cairo_t* cr = c.cr.get();
  cairo_save(cr);
  // Squashing a circle to 0.22 of its height gives the flat shadow on the ground. The move comes
  // before the squash so that its offset stays unsquashed, and the restore comes before the rings
  // so that they stay round.
  cairo_translate(cr, cx, cy + 175 * scale);
  cairo_scale(cr, 1, 0.22);
  circlePath(cr, 0, 0, 260 * scale);
  fillWith(cr, radial(0, 0, 0, 260 * scale, {{0, hex(0x9a5a8a), 0.35}, {1, hex(0x9a5a8a), 0}}));
  cairo_restore(cr);
  // Ring offsets are multiples of r, so the pyramid keeps its shape at any scale. At 1.15, r is
  // 98.9 and the lower centres are about 194 apart. The top ring is drawn last and lies over the
  // pair.
  const double r = 86 * scale;
  drawRingAt(c, 3, 1, cx - 0.98 * r, cy + 0.8 * r, scale);
  drawRingAt(c, 2, 1, cx + 0.98 * r, cy + 0.8 * r, scale);
  drawRingAt(c, 1, 1, cx, cy - 0.85 * r, scale);
}

// A table along the bottom of the screen: a pink front under a white cloth
// whose scalloped hem hangs over it.
void tableAlongBottom(Canvas& c, double top) {
  cairo_t* cr = c.cr.get();
  cairo_rectangle(cr, 0, top, kWidth, kHeight - top);
  fillWith(cr, linear(0, top, 0, kHeight, {{0, hex(0xf59ac0)}, {1, hex(0xd9709c)}}));
  // The scallop width must divide the screen width: 720 / 48 gives 15 whole scallops, and the loop
  // below ends exactly at the left edge.
  const double hem = top + 54, scallop = 48;
  const auto cloth = [&](cairo_t* l) {
    cairo_move_to(l, 0, top - 6);
    cairo_line_to(l, kWidth, top - 6);
    cairo_line_to(l, kWidth, hem);
    // Going right to left, an arc from 0 to pi passes through the bottom because y grows
    // downwards, so each scallop hangs and ends where the next begins.
    for (double x = kWidth; x > 0; x -= scallop)
      cairo_arc(l, x - scallop / 2, hem, scallop / 2, 0, kPi);
    cairo_close_path(l);
  };
  softShadow(c, hex(0x9a3a6a), 0.35, 6, 0, 5, [&](cairo_t* l) {
    cloth(l);
    cairo_fill(l);
  });
  cloth(cr);
  fillWith(cr, linear(0, top - 6, 0, hem + scallop / 2, {{0, hex(0xffffff)}, {1, hex(0xf6e8f1)}}),
           true);
  setSource(cr, hex(0xd9709c), 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Embroidered pink dots along the hem.
  for (double x = scallop / 2; x < kWidth; x += scallop) circlePath(cr, x, hem + 8, 4);
  setSource(cr, hex(0xff8fb8));
  cairo_fill(cr);
  // A bright strip from top - 8 to top - 4, painted last to cover the pink line stroked along the
  // cloth's upper edge at top - 6.
  cairo_rectangle(cr, 0, top - 8, kWidth, 4);
  setSource(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
}

}  // namespace

void drawSplashScreen(Canvas& c) {
  cairo_t* cr = c.cr.get();
  sunburst(cr, 360, 380, hex(0xffd3e4), hex(0xd9c4f5));
  drawPuffCloud(c, 90, 1130, 260, 0.9);
  drawPuffCloud(c, 640, 1190, 300, 0.9);
  drawPuffCloud(c, 620, 110, 200, 0.7);
  drawPuffCloud(c, 80, 170, 170, 0.7);
  // The two circles surround the logo and the ring stack drawn below; move them along with those.
  scatterSprinkles(cr, 0, 0, kWidth, kHeight, 160, 0.8, 21, [](double x, double y) {
    return clearOf(x, y, {{360, 380, 290}, {360, 840, 290}});
  });
  drawLogo(c, 360, 370, 1.25);
  ringStack(c, 360, 850, 1.15);
}

void drawMainMenu(Canvas& c) {
  cairo_t* cr = c.cr.get();
  sunburst(cr, 360, 330, hex(0xffcfe2), hex(0xcfe9f5));
  tableAlongBottom(c, 1130);
  drawPuffCloud(c, 600, 95, 220, 0.75);
  drawPuffCloud(c, 110, 140, 180, 0.7);
  drawPuffCloud(c, 70, 1000, 200, 0.6);
  // The area stops at 1110, above the table's top at 1130. The first circle matches the logo and
  // the last three the rings, while the other two lie within the pool of light.
  scatterSprinkles(cr, 0, 0, kWidth, 1110, 150, 0.75, 33, [](double x, double y) {
    return clearOf(x, y,
                   {{360, 330, 280},
                    {360, 888, 190},
                    {500, 1010, 90},
                    {360, 620, 120},
                    {170, 640, 90},
                    {550, 640, 90}});
  });
  // The calm pool of light where PLAY and the sound button stand.
  cairo_rectangle(cr, 0, 700, kWidth, 480);
  fillWith(cr, radial(400, 930, 40, 400, 930, 260, {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0}}));
  drawLogo(c, 360, 320, 1.1);
  drawRingAt(c, 3, 2, 168, 650, 0.7);
  drawRingAt(c, 2, 2, 552, 650, 0.7);
  drawRingAt(c, 1, 2, 360, 615, 0.82);
}

}  // namespace assetgen
