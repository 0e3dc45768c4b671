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

// A check-mark badge with confetti round it: the level is done. Nothing
// here is counted or graded, since the game gives no rating.
void doneBadge(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr.get();
  static const Rgb kConfetti[] = {hex(0xff7eb0), hex(0x7fd6f5), hex(0xb894f0), hex(0x7fe0b0)};
  Dice dice(29);
  for (int i = 0; i < 16; ++i) {
    const double a = dice.range(0, 2 * kPi), d = dice.range(r * 1.3, r * 2.1);
    const double px = x + d * std::cos(a) * 1.5, py = y + d * std::sin(a) * 0.75;
    const double turn = dice.range(0, kPi);
    capsulePath(cr, px - 5 * std::cos(turn), py - 5 * std::sin(turn), px + 5 * std::cos(turn),
                py + 5 * std::sin(turn), 2.6);
    setSource(cr, kConfetti[i % 4], 0.85);
    cairo_fill(cr);
  }
  const Rgb face = hex(0x4fc97a);
  softShadow(c, darken(face, 0.7), 0.4, 5, 0, 4, [&](cairo_t* l) {
    scallopedCirclePath(l, x, y, r, 14, r * 0.08);
    cairo_fill(l);
  });
  scallopedCirclePath(cr, x, y, r, 14, r * 0.08);
  fillWith(cr, linear(0, y - r, 0, y + r, {{0, lighten(face, 0.3)}, {1, darken(face, 0.12)}}),
           true);
  setSource(cr, ink(face));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  circlePath(cr, x, y, r * 0.72);
  setSource(cr, {1, 1, 1}, 0.3);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x - r * 0.38, y + r * 0.02);
  cairo_line_to(cr, x - r * 0.1, y + r * 0.3);
  cairo_line_to(cr, x + r * 0.42, y - r * 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setSource(cr, ink(face));
  cairo_set_line_width(cr, r * 0.3);
  cairo_stroke_preserve(cr);
  setSource(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.18);
  cairo_stroke(cr);
}

// A cracked heart: the tries have run out.
void brokenHeart(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  drawIcon(
      c, [&](cairo_t* l) { heartIconPath(l, x, y, s); }, hex(0xff6b8a), ink(hex(0xd9537f)), 3);
  const double k = s / 34;
  cairo_move_to(cr, x - 2 * k, y - 24 * k);
  cairo_line_to(cr, x + 6 * k, y - 10 * k);
  cairo_line_to(cr, x - 6 * k, y + 2 * k);
  cairo_line_to(cr, x + 4 * k, y + 16 * k);
  cairo_line_to(cr, x - 1 * k, y + 28 * k);
  setSource(cr, ink(hex(0xd9537f)));
  cairo_set_line_width(cr, 3.5 * k);
  cairo_stroke(cr);
}

// The three worlds' rings in a row along the bottom of the pause panel.
void ringRow(Canvas& c, double y, double scale) {
  for (int world = 1; world <= 3; ++world) drawRingAt(c, world, 1, (world - 2) * 140.0, y, scale);
}

// The board behind a panel, dimmed: the picture reaches past the
// canvas on every side, so a shaking screen shows no edge of it.
void dimTheBoard(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0.11, 0.05, 0.14, 0.6);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

// The game stands its buttons on the panel at 0 and 109 px below the
// origin, and writes the score and the goal on the calm strip 122 px above
// it; the title and the emblem keep above them.
void drawEndPanel(Canvas& c, bool won) {
  cairo_t* cr = c.cr.get();
  dimTheBoard(cr);
  const Rgb frame = won ? hex(0xff9cc2) : hex(0xb9a8e8);
  drawCard(c, -280, -290, 560, 540, {frame, hex(0xfff8f1), 18, 48});
  panelSprinkles(cr, -250, -255, 250, 220, -150, 182, 235, won ? kBerry : kPlum, won ? 11 : 12);
  buttonField(cr, -148, -96, 232, frame);
  buttonField(cr, -78, 178, 232, frame);
  if (won) {
    doneBadge(c, 0, -200, 34);
  } else {
    brokenHeart(c, 0, -198, 31);
  }
  drawRibbon(c, 0, -292, 500, 84, won ? kBerry : kPlum, won ? "LEVEL COMPLETE!" : "GAME OVER", 42);
}

void drawPausePanel(Canvas& c) {
  cairo_t* cr = c.cr.get();
  dimTheBoard(cr);
  const Rgb frame = hex(0xc4a6f2);
  drawCard(c, -252, -262, 504, 566, {frame, hex(0xfff8f1), 16, 44});
  panelSprinkles(cr, -225, -225, 225, 280, -172, 168, 220, kPlum, 13);
  buttonField(cr, -172, 168, 220, frame);
  ringRow(c, 230, 0.42);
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
