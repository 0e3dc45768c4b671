// The panels that open over a level: the end of a level (won or lost), the
// pause menu and the message card. The game lays its buttons and words over
// them, so each keeps the middle plain and puts its title and trimmings
// above and below where the buttons stand.
#include <cmath>

#include "icons.h"
#include "palette.h"
#include "shapes.h"
#include "sprites.h"
#include "widgets.h"

namespace assetgen {

namespace {

const Rgb kBerry = hex(0xff5c93);
const Rgb kPlum = hex(0x9a78e0);

// A faint lighter field behind the buttons, so the middle reads as one calm
// area without patterns that fight the buttons' lettering.
void buttonField(cairo_t* cr, double top, double bottom, double halfWidth, Rgb frame) {
  roundedRectPath(cr, -halfWidth, top, 2 * halfWidth, bottom - top, 30);
  setSource(cr, {1, 1, 1}, 0.55);
  cairo_fill_preserve(cr);
  setSource(cr, frame, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Faint sprinkles scattered over the panel, outside the calm field.
void panelSprinkles(cairo_t* cr, double x0, double y0, double x1, double y1, double keepTop,
                    double keepBottom, double keepHalf, Rgb colour, std::uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < 120; ++i) {
    const double x = dice.range(x0, x1), y = dice.range(y0, y1), turn = dice.range(0, kPi);
    if (y > keepTop - 12 && y < keepBottom + 12 && std::abs(x) < keepHalf + 12) continue;
    capsulePath(cr, x - 4 * std::cos(turn), y - 4 * std::sin(turn), x + 4 * std::cos(turn),
                y + 4 * std::sin(turn), 1.8);
  }
  setSource(cr, colour, 0.3);
  cairo_fill(cr);
}

void bigStar(Canvas& c, double x, double y, double r, double turn) {
  cairo_t* cr = c.cr.get();
  const auto star = [&](cairo_t* l) { starPath(l, x, y + r * 0.06, r, r * 0.52, turn); };
  softShadow(c, hex(0x8a4a08), 0.4, 4, 0, 4, [&](cairo_t* l) {
    star(l);
    cairo_set_line_width(l, r * 0.45);
    cairo_stroke_preserve(l);
    cairo_fill(l);
  });
  star(cr);
  setSource(cr, hex(0xa6560a));
  cairo_set_line_width(cr, r * 0.45);
  cairo_stroke_preserve(cr);
  const Pattern fill =
      linear(0, y - r, 0, y + r, {{0, hex(0xfff3a0)}, {0.45, hex(0xffd23a)}, {1, hex(0xf59a14)}});
  cairo_set_source(cr, fill.get());
  cairo_set_line_width(cr, r * 0.32);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x - r * 0.28, y - r * 0.22);
  cairo_rotate(cr, -0.6 + turn);
  cairo_scale(cr, r * 0.3, r * 0.15);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  setSource(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

// Three little rings along the bottom: whole when the level is won, with
// slices missing when it is lost.
void ringRow(Canvas& c, double y, double scale, bool whole) {
  for (int world = 1; world <= 3; ++world)
    drawRingAt(c, world, 1, (world - 2) * 140.0, y, scale, whole ? 6 : 6 - world);
}

}  // namespace

void drawEndPanel(Canvas& c, bool won) {
  cairo_t* cr = c.cr.get();
  const Rgb frame = won ? hex(0xff9cc2) : hex(0xb9a8e8);
  drawCard(c, -280, -290, 560, 620, {frame, hex(0xfff8f1), 18, 48});
  panelSprinkles(cr, -250, -255, 250, 300, -190, 225, 235, won ? kBerry : kPlum, won ? 11 : 12);
  buttonField(cr, -172, 212, 232, frame);
  ringRow(c, 268, 0.46, won);
  if (won) {
    bigStar(c, -118, -208, 32, -0.22);
    bigStar(c, 118, -208, 32, 0.22);
    bigStar(c, 0, -222, 42, 0);
  } else {
    // A cracked heart: the tries have run out.
    drawIcon(
        c, [](cairo_t* l) { heartIconPath(l, 0, -214, 34); }, hex(0xff6b8a), ink(hex(0xd9537f)), 3);
    cairo_move_to(cr, -2, -238);
    cairo_line_to(cr, 6, -224);
    cairo_line_to(cr, -6, -212);
    cairo_line_to(cr, 4, -198);
    cairo_line_to(cr, -1, -186);
    setSource(cr, ink(hex(0xd9537f)));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  drawRibbon(c, 0, -292, 500, 84, won ? kBerry : kPlum, won ? "LEVEL COMPLETE!" : "GAME OVER", 42);
}

void drawPausePanel(Canvas& c) {
  cairo_t* cr = c.cr.get();
  const Rgb frame = hex(0xc4a6f2);
  drawCard(c, -252, -262, 504, 566, {frame, hex(0xfff8f1), 16, 44});
  panelSprinkles(cr, -225, -225, 225, 280, -172, 168, 220, kPlum, 13);
  buttonField(cr, -172, 168, 220, frame);
  ringRow(c, 230, 0.42, true);
  drawRibbon(c, 0, -264, 400, 80, kBerry, "PAUSED", 44);
}

void drawMessageBox(Canvas& c) {
  const Rgb frame = hex(0xff9cc2);
  drawCard(c, -266, -134, 532, 266, {frame, hex(0xfff8f1), 12, 36, 7});
  const double sink = drawRaisedButton(
      c, [](cairo_t* cr, double dy) { pillPath(cr, 0, 95 + dy - kButtonLip / 2, 150, 50); },
      hex(0x52cc7a), false);
  drawLettering(c, "OK", 0, 95 + sink - kButtonLip / 2, buttonLettering(30, hex(0x52cc7a)));
}

}  // namespace assetgen
