// Our own test ads: the full-screen cards and the banner of the simulated ad
// service, for a made-up drink. They are plainly marked as ads and as
// simulated, and use a flat, neutral look unlike the game's candy art so
// no one takes them for part of the game. The game draws the countdown and
// the close button over the cards.
#include <algorithm>
#include <cmath>

#include "icons.h"
#include "lettering.h"
#include "shapes.h"
#include "sprites.h"
#include "widgets.h"

namespace assetgen {

namespace {

const Rgb kText = hex(0x27313f);
const Rgb kMuted = hex(0x6b7685);
const Rgb kSoda = hex(0x2bb5a8);
const Rgb kAdYellow = hex(0xffcc33);

// The "AD" mark in the corner, as ad services label their cards.
void adMark(cairo_t* cr, double x, double y, double h) {
  roundedRectPath(cr, x, y, h * 1.6, h, h * 0.2);
  setSource(cr, kAdYellow);
  cairo_fill(cr);
  drawPlainText(cr, "AD", x + h * 0.8, y + h / 2, h * 0.6, kText);
}

// A bottle of the made-up soda: teal glass, a sprinkled label and bubbles.
void sodaBottle(Canvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr.get();
  const auto bottle = [&](cairo_t* l) {
    cairo_new_sub_path(l);
    cairo_move_to(l, x - 0.16 * s, y - 1.0 * s);
    cairo_line_to(l, x + 0.16 * s, y - 1.0 * s);
    cairo_line_to(l, x + 0.16 * s, y - 0.72 * s);
    cairo_curve_to(l, x + 0.2 * s, y - 0.5 * s, x + 0.42 * s, y - 0.42 * s, x + 0.42 * s,
                   y - 0.18 * s);
    cairo_line_to(l, x + 0.42 * s, y + 0.88 * s);
    cairo_curve_to(l, x + 0.42 * s, y + 0.98 * s, x + 0.36 * s, y + 1.0 * s, x + 0.3 * s,
                   y + 1.0 * s);
    cairo_line_to(l, x - 0.3 * s, y + 1.0 * s);
    cairo_curve_to(l, x - 0.36 * s, y + 1.0 * s, x - 0.42 * s, y + 0.98 * s, x - 0.42 * s,
                   y + 0.88 * s);
    cairo_line_to(l, x - 0.42 * s, y - 0.18 * s);
    cairo_curve_to(l, x - 0.42 * s, y - 0.42 * s, x - 0.2 * s, y - 0.5 * s, x - 0.16 * s,
                   y - 0.72 * s);
    cairo_close_path(l);
  };
  softShadow(c, hex(0x1b4a46), 0.3, 0.06 * s, 0.05 * s, 0.06 * s, [&](cairo_t* l) {
    bottle(l);
    cairo_fill(l);
  });
  bottle(cr);
  fillWith(cr,
           linear(x - 0.42 * s, 0, x + 0.42 * s, 0,
                  {{0, hex(0x1f9c90)}, {0.3, hex(0x5fe0d2)}, {0.7, kSoda}, {1, hex(0x17766d)}}));
  roundedRectPath(cr, x - 0.2 * s, y - 1.1 * s, 0.4 * s, 0.16 * s, 0.04 * s);
  setSource(cr, hex(0xff5a7a));
  cairo_fill(cr);
  // The label.
  cairo_rectangle(cr, x - 0.42 * s, y + 0.05 * s, 0.84 * s, 0.5 * s);
  setSource(cr, hex(0xfff7ef));
  cairo_fill(cr);
  // Sprinkles laid out for a bottle 300 px tall, scaled with the bottle.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 300, s / 300);
  scatterSprinkles(cr, -114, 27, 114, 153, 26, 1, 5, [](double, double) { return true; });
  cairo_restore(cr);
  circlePath(cr, x, y + 0.3 * s, 0.15 * s);
  setSource(cr, hex(0xff5a7a));
  cairo_fill(cr);
  drawPlainText(cr, "S", x, y + 0.3 * s, 0.2 * s, {1, 1, 1});
  // Glass shine and bubbles.
  capsulePath(cr, x - 0.28 * s, y - 0.1 * s, x - 0.28 * s, y + 0.85 * s, 0.04 * s);
  setSource(cr, {1, 1, 1}, 0.5);
  cairo_fill(cr);
  Dice dice(9);
  for (int i = 0; i < 24; ++i) {
    const double bx = x + dice.range(-0.9, 0.9) * s, by = y + dice.range(-1.3, 0.9) * s;
    if (std::abs(bx - x) < 0.5 * s && by > y - 1.1 * s) continue;
    circlePath(cr, bx, by, dice.range(0.02, 0.06) * s);
    setSource(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, std::max(1.0, s / 150));
    cairo_stroke(cr);
  }
}

}  // namespace

void drawAdCard(Canvas& c, bool rewarded) {
  cairo_t* cr = c.cr.get();
  cairo_rectangle(cr, 0, 0, 720, 1280);
  setSource(cr, hex(0xf3f5f8));
  cairo_fill(cr);
  // The product's picture fills the top of the card.
  cairo_rectangle(cr, 0, 0, 720, 800);
  fillWith(cr, linear(0, 0, 0, 800, {{0, hex(0xd9f7f1)}, {1, hex(0x9fe3d8)}}));
  for (int i = 0; i < 6; ++i) circlePath(cr, 360, 430, 120 + i * 90);
  setSource(cr, {1, 1, 1}, 0.12);
  cairo_set_line_width(cr, 30);
  cairo_stroke(cr);
  sodaBottle(c, 360, 440, 300);
  adMark(cr, 24, 24, 44);

  drawPlainText(cr, "Sprinkle Soda", 360, 880, 64, kText);
  drawPlainText(cr, "Fizz with every sip!", 360, 950, 34, kMuted);
  pillPath(cr, 360, 1050, 360, 84);
  setSource(cr, kSoda);
  cairo_fill(cr);
  drawPlainText(cr, "LEARN MORE", 360, 1050, 32, {1, 1, 1});
  if (rewarded) {
    roundedRectPath(cr, 60, 1118, 600, 64, 32);
    setSource(cr, hex(0xfff1c2));
    cairo_fill(cr);
    giftIconPath(cr, 108, 1152, 18);
    setSource(cr, hex(0xe08a00));
    cairo_fill(cr);
    drawPlainText(cr, "Watch to the end for your reward", 382, 1150, 28, kText);
  }
  drawPlainText(cr, "Sample ad \xe2\x80\x94 simulated. Not a real product.", 360, 1232, 24, kMuted);
}

void drawAdBanner(Canvas& c) {
  cairo_t* cr = c.cr.get();
  cairo_rectangle(cr, 0, 0, 720, 110);
  fillWith(cr, linear(0, 0, 0, 110, {{0, hex(0xffffff)}, {1, hex(0xe9eef3)}}));
  cairo_rectangle(cr, 0, 0, 720, 2);
  setSource(cr, hex(0xc9d1db));
  cairo_fill(cr);
  adMark(cr, 14, 12, 30);
  sodaBottle(c, 118, 58, 40);
  drawPlainText(cr, "Sprinkle Soda", 300, 44, 34, kText);
  drawPlainText(cr, "Sample ad \xe2\x80\x94 simulated", 300, 82, 20, kMuted);
  pillPath(cr, 610, 56, 170, 56);
  setSource(cr, kSoda);
  cairo_fill(cr);
  drawPlainText(cr, "OPEN", 610, 56, 26, {1, 1, 1});
}

}  // namespace assetgen
