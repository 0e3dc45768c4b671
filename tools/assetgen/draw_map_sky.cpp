// The sky over the top of the level map, above the last level: stars, a
// crescent moon, a far-off cake castle and a rainbow over the locked levels.
#include <cmath>

#include "map_scenery.h"
#include "shapes.h"

namespace assetgen {

namespace {

constexpr double kWidth = 720;

// A far-off castle of cake tiers and cone-roofed towers, pale as if seen
// through haze: where the levels still to come will be.
void cakeCastle(cairo_t* cr) {
  const Rgb roof = hex(0xffb6d0), window = hex(0xb7a2e6);
  struct Block {
    double x, top, w, bottom;
  };
  const Block towers[] = {
      {190, 470, 44, 700}, {490, 470, 44, 700}, {260, 420, 50, 640}, {420, 420, 50, 640}};
  const Block tiers[] = {{340, 600, 400, 720}, {340, 520, 290, 610}, {340, 440, 170, 530}};
  for (const Block& t : towers) roundedRectPath(cr, t.x - t.w / 2, t.top, t.w, t.bottom - t.top, 8);
  for (const Block& t : tiers) roundedRectPath(cr, t.x - t.w / 2, t.top, t.w, t.bottom - t.top, 18);
  setSource(cr, {1, 1, 1}, 0.42);
  cairo_fill(cr);
  for (const Block& t : towers) {
    cairo_move_to(cr, t.x - t.w / 2 - 8, t.top + 4);
    cairo_line_to(cr, t.x, t.top - 58);
    cairo_line_to(cr, t.x + t.w / 2 + 8, t.top + 4);
    cairo_close_path(cr);
    circlePath(cr, t.x, t.top - 62, 6);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, 340, 446, 46, kPi, 2 * kPi);
  cairo_close_path(cr);
  circlePath(cr, 340, 396, 6);
  setSource(cr, roof, 0.5);
  cairo_fill(cr);
  // Frosting dripping over each tier's top edge.
  for (const Block& t : tiers) {
    const double left = t.x - t.w / 2 + 6, right = t.x + t.w / 2 - 6;
    cairo_move_to(cr, left, t.top + 4);
    for (double x = left; x < right; x += 24) {
      cairo_curve_to(cr, x + 4, t.top + 22, x + 12, t.top + 22, x + 12, t.top + 8);
      cairo_curve_to(cr, x + 16, t.top + 14, x + 22, t.top + 14, x + 24, t.top + 4);
    }
    cairo_line_to(cr, right, t.top + 2);
    cairo_line_to(cr, left, t.top + 2);
    cairo_close_path(cr);
  }
  setSource(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
  for (const Block& t : towers) {
    roundedRectPath(cr, t.x - 8, t.top + 40, 16, 26, 8);
    roundedRectPath(cr, t.x - 8, t.top + 100, 16, 26, 8);
  }
  roundedRectPath(cr, 318, 640, 44, 80, 22);
  setSource(cr, window, 0.35);
  cairo_fill(cr);
}

}  // namespace

void mapSky(Canvas& c) {
  cairo_t* cr = c.cr.get();
  cairo_rectangle(cr, 0, 0, kWidth, 2000);
  fillWith(
      cr,
      linear(
          0, 0, 0, 2000,
          {{0, hex(0xbfb2ee)}, {0.35, hex(0xe3c8f2)}, {0.7, hex(0xffd6e8)}, {1, hex(0xffe6d2)}}));
  Dice dice(3);
  for (int i = 0; i < 70; ++i) {
    const double x = dice.range(10, kWidth - 10), y = dice.range(20, 1300), s = dice.range(2, 6);
    sparklePath(cr, x, y, s);
    setSource(cr, {1, 1, 1}, 0.5 + 0.4 * (1 - y / 1300));
    cairo_fill(cr);
  }
  // A crescent moon at the very top: a disc with a smaller one cut out.
  cairo_save(cr);
  circlePath(cr, 560, 170, 62);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 490, 100, 140, 140);
  circlePath(cr, 592, 148, 54);
  setSource(cr, hex(0xfff6d0));
  cairo_fill(cr);
  cairo_restore(cr);
  cakeCastle(cr);
  // A rainbow over the locks.
  const Rgb bands[] = {hex(0xff9cb8), hex(0xffc48a), hex(0xfff09a),
                       hex(0xa8ecc0), hex(0x9fd4ff), hex(0xc8aaff)};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 360, 1420, 330 - i * 16, kPi, 2 * kPi);
    setSource(cr, bands[i], 0.55);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
  }
}

}  // namespace assetgen
