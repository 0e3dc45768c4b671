// The effects of scoring: the golden burst over a completed circle, the
// stars that fly to the score coin, the "+N" of a partial clearing, the glow
// of a tapped circle, and the score coin with its grey meter cover.
#include <cmath>
#include <string>

#include "lettering.h"
#include "palette.h"
#include "shapes.h"
#include "sprites.h"

namespace assetgen {

namespace {

// The coin's disc, outline included. The cover must hide all of it, so it
// is drawn a hair wider: its soft edge then falls outside the gold's.
constexpr double kCoinRadius = 62;
constexpr double kCoverRadius = kCoinRadius + 0.6;

void ring(cairo_t* cr, double inner, double outer) {
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, outer, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, inner, 2 * kPi, 0);
}

void twinkle(cairo_t* cr, double x, double y, double size, double alpha) {
  circlePath(cr, x, y, size);
  fillWith(cr, radial(x, y, 0, size, {{0, hex(0xfff6c0), 0.8 * alpha}, {1, hex(0xffe070), 0}}));
  sparklePath(cr, x, y, size);
  setSource(cr, {1, 1, 1}, alpha);
  cairo_fill(cr);
}

// The colours of a coin: gold for the score, slate for the empty meter.
struct Metal {
  Rgb deep, base, light, shine;
};

const Metal kGoldMetal{hex(0xa65f08), hex(0xf0b21e), hex(0xffd84a), hex(0xfffbe8)};
const Metal kSlateMetal{hex(0x4f5f7a), hex(0x8595ad), hex(0xa9b6c9), hex(0xc9d2de)};

// A donut pressed into the coin's face: lit on its upper left edges.
void donutEmboss(cairo_t* cr, const Metal& m) {
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2);
  ring(cr, 11, 29);
  setSource(cr, m.deep, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  ring(cr, 11, 29);
  fillWith(cr, linear(-25, -25, 25, 25, {{0, m.shine}, {0.45, m.light}, {1, m.base}}), true);
  setSource(cr, m.deep, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The glaze: a wavy ring a shade brighter, with sprinkles pressed in.
  cairo_new_path(cr);
  for (int i = 0; i <= 96; ++i) {
    const double a = 2 * kPi * i / 96;
    const double r = 25.5 + 1.6 * std::sin(a * 9);
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  for (int i = 96; i >= 0; --i) {
    const double a = 2 * kPi * i / 96;
    const double r = 15 - 1.2 * std::sin(a * 7 + 1);
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  fillWith(cr, linear(-20, -20, 20, 20, {{0, m.shine}, {1, m.light}}), true);
  setSource(cr, m.deep, 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * kPi * i / 7 + 0.3, r = 20.5, turn = a * 2;
    const double x = r * std::cos(a), y = r * std::sin(a);
    capsulePath(cr, x - 2.2 * std::cos(turn), y - 2.2 * std::sin(turn), x + 2.2 * std::cos(turn),
                y + 2.2 * std::sin(turn), 1);
    setSource(cr, m.deep, 0.35);
    cairo_fill(cr);
  }
}

// Rim, milled edge, sunken face and emboss, all within kCoinRadius.
void coin(cairo_t* cr, const Metal& m, double radius) {
  circlePath(cr, 0, 0, radius);
  fillWith(cr, linear(-radius, -radius, radius, radius,
                      {{0, m.light}, {0.45, m.base}, {1, mix(m.base, m.deep, 0.6)}}));
  circlePath(cr, 0, 0, radius - 0.9);
  setSource(cr, m.deep);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (int i = 0; i < 48; ++i) {
    const double a = 2 * kPi * i / 48;
    cairo_move_to(cr, 55.5 * std::cos(a), 55.5 * std::sin(a));
    cairo_line_to(cr, 59 * std::cos(a), 59 * std::sin(a));
  }
  setSource(cr, m.deep, 0.35);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The face is sunk: shaded where the rim overhangs it at the top left.
  circlePath(cr, 0, 0, 50);
  fillWith(cr,
           linear(-40, -40, 40, 40, {{0, mix(m.base, m.deep, 0.35)}, {0.5, m.base}, {1, m.light}}),
           true);
  setSource(cr, m.deep, 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 51.5, 0.15 * kPi, 0.85 * kPi);
  setSource(cr, m.shine, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  donutEmboss(cr, m);
}

}  // namespace

void drawCompletionBurst(Canvas& c) {
  cairo_t* cr = c.cr.get();
  // Rays first, so the halo's bright band sits on their roots; long and
  // short ones alternate, each a slim wedge fading outwards.
  Dice dice(7);
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * kPi * i / 24 + dice.range(-0.03, 0.03);
    const bool longRay = i % 2 == 0;
    const double from = 84, to = longRay ? 110 : dice.range(99, 104), w = longRay ? 0.07 : 0.05;
    cairo_move_to(cr, from * std::cos(a - w), from * std::sin(a - w));
    cairo_line_to(cr, to * std::cos(a), to * std::sin(a));
    cairo_line_to(cr, from * std::cos(a + w), from * std::sin(a + w));
    cairo_close_path(cr);
  }
  fillWith(cr,
           radial(0, 0, 84, 110,
                  {{0, hex(0xfff3b8), 1}, {0.5, hex(0xffd84a), 0.85}, {1, hex(0xffc83a), 0.1}}));
  ring(cr, 64, 108);
  fillWith(cr, radial(0, 0, 64, 108,
                      {{0, hex(0xffe070), 0},
                       {0.4, hex(0xffd84a), 0.45},
                       {0.56, hex(0xfff3b8), 0.95},
                       {0.7, hex(0xffc83a), 0.5},
                       {1, hex(0xffb020), 0}}));
  circlePath(cr, 0, 0, 89);
  setSource(cr, {1, 1, 1}, 0.9);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  const double spots[][3] = {{-0.9, 98, 9}, {0.2, 97, 7}, {1.3, 101, 9}, {2.3, 96, 6},
                             {3.1, 96, 9},  {4.0, 98, 7}, {5.0, 101, 9}, {5.7, 95, 6},
                             {-0.3, 72, 4}, {2.0, 70, 4}, {4.4, 74, 4}};
  for (const auto& s : spots) twinkle(cr, s[1] * std::cos(s[0]), s[1] * std::sin(s[0]), s[2], 1);
}

void drawStar(Canvas& c, bool warm) {
  cairo_t* cr = c.cr.get();
  const Rgb top = warm ? hex(0xffc94a) : hex(0xffe66a);
  const Rgb bottom = warm ? hex(0xff8a1f) : hex(0xf5a91a);
  const Rgb line = warm ? hex(0xa8450f) : hex(0xa6620a);
  const auto star = [](cairo_t* l) { starPath(l, 0, 1.5, 16, 9); };
  softShadow(c, line, 0.4, 2, 0, 1.5, [&](cairo_t* l) {
    star(l);
    cairo_set_line_width(l, 10);
    cairo_stroke_preserve(l);
    cairo_fill(l);
  });
  // Round joins on a wide stroke make the points plump.
  star(cr);
  setSource(cr, line);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  const auto fill = linear(0, -18, 0, 20, {{0, lighten(top, 0.4)}, {0.45, top}, {1, bottom}});
  cairo_set_source(cr, fill.get());
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // Shine: a soft oval on the upper left arm and a glint.
  cairo_save(cr);
  cairo_translate(cr, -5, -5);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 5.5, 3);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  setSource(cr, {1, 1, 1}, 0.75);
  cairo_fill(cr);
  sparklePath(cr, 7, -6, 3.2);
  setSource(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
}

void drawNumberEffect(Canvas& c, int points) {
  static const Rgb kTops[] = {hex(0xfff07a), hex(0xffb3dc), hex(0x9ff5d0)};
  static const Rgb kBottoms[] = {hex(0xffa526), hex(0xff4f91), hex(0x2fc49a)};
  const int i = (points - 1) % 3;
  Lettering l;
  l.size = 74;
  l.top = kTops[i];
  l.bottom = kBottoms[i];
  l.outline = hex(0x6b2a4a);
  l.outlineWidth = 6;
  l.sticker = 3.5;
  l.shadow = 0.4;
  l.gloss = 0.55;
  std::string text = "+";
  text += std::to_string(points);
  drawLettering(c, text, 0, -2, l);
}

void drawLightEffect(Canvas& c) {
  cairo_t* cr = c.cr.get();
  ring(cr, 50, 115);
  fillWith(cr, radial(0, 0, 50, 115,
                      {{0, hex(0xfff4d0), 0},
                       {0.55, hex(0xfff4d0), 0.35},
                       {0.72, hex(0xffffff), 0.85},
                       {0.82, hex(0xffe9a8), 0.5},
                       {1, hex(0xffe9a8), 0}}));
}

void drawScoreCoinGold(Canvas& c) {
  cairo_t* cr = c.cr.get();
  softShadow(c, darken(kGoldMetal.deep, 0.4), 0.4, 4, 0, 3, [](cairo_t* l) {
    circlePath(l, 0, 0, kCoinRadius);
    cairo_fill(l);
  });
  coin(cr, kGoldMetal, kCoinRadius);
  // A glare across the metal and two glints.
  cairo_save(cr);
  circlePath(cr, 0, 0, kCoinRadius - 1.5);
  cairo_clip(cr);
  cairo_rectangle(cr, -70, -70, 140, 140);
  fillWith(cr, linear(-50, -60, 50, 60,
                      {{0.18, {1, 1, 1}, 0},
                       {0.28, {1, 1, 1}, 0.45},
                       {0.36, {1, 1, 1}, 0},
                       {0.42, {1, 1, 1}, 0},
                       {0.46, {1, 1, 1}, 0.3},
                       {0.5, {1, 1, 1}, 0}}));
  cairo_restore(cr);
  twinkle(cr, -36, -38, 10, 1);
  twinkle(cr, 40, 28, 6, 0.9);
}

void drawScoreCoinCover(Canvas& c) {
  // The same coin in slate: the empty part of the score meter. No shadow
  // and no glints: it is a cover over the gold, opaque across its disc.
  coin(c.cr.get(), kSlateMetal, kCoverRadius);
}

}  // namespace assetgen
