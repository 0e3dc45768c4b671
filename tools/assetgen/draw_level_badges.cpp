// The level badges of the map as the player's progress shows them: a level
// not yet unlocked sits flat and pale on its plate, behind a padlock, but
// keeps its number; the level to play next stands in a golden glow; a won
// level wears a green tick.
#include <cmath>
#include <string>

#include "icons.h"
#include "palette.h"
#include "shapes.h"
#include "sprites.h"
#include "widgets.h"

namespace assetgen {

namespace {

const Rgb kFog = hex(0xd9d4e4);  // what a locked badge's colours fade toward
const Rgb kGold = hex(0xffd040);
const Rgb kDone = hex(0x3fbf6a);

}  // namespace

void drawLockedLevelBadge(Canvas& c, int level) {
  const int world = (level - 1) / 5 + 1;
  const Theme& t = theme(world);
  cairo_t* cr = c.cr.get();
  const Rgb face = mix(t.light, kFog, 0.55);
  const Rgb edge = mix(t.deep, kFog, 0.45);
  // Flat, with no raised side: it cannot be pressed yet.
  levelBadgePath(cr, world, 0);
  fillWith(cr, radial(0, -20, 8, 0, 0, 50, {{0, lighten(face, 0.5)}, {1, face}}), true);
  setSource(cr, edge, 0.7);
  const double dash[] = {7, 5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);

  Lettering l;
  l.size = 46;
  l.top = l.bottom = lighten(edge, 0.15);
  l.outline = lighten(edge, 0.6);
  l.outlineWidth = 4;
  l.shadow = 0;
  l.gloss = 0;
  l.maxWidth = 62;
  drawLettering(c, std::to_string(level), -4, -4, l);
  drawIcon(
      c, [](cairo_t* p) { padlockIconPath(p, 28, 26, 19); }, hex(0xcfc4e6), ink(hex(0x8a76b8)),
      2.4);
}

void drawCurrentLevelGlow(Canvas& c) {
  cairo_t* cr = c.cr.get();
  circlePath(cr, 0, 0, 98);
  fillWith(cr, radial(0, 0, 44, 98,
                      {{0, hex(0xfff6c0), 1},
                       {0.35, lighten(kGold, 0.3), 0.9},
                       {0.7, kGold, 0.45},
                       {1, kGold, 0}}));
  // A bright rim just outside the badge's plate, and sparkles round it.
  circlePath(cr, 0, 0, 66);
  setSource(cr, {1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * kPi * i / 6 - kPi / 3;
    sparklePath(cr, 80 * std::cos(a), 80 * std::sin(a), i % 2 ? 7 : 10);
  }
  setSource(cr, {1, 1, 1});
  cairo_fill(cr);
}

void drawFinishedLevelMark(Canvas& c) {
  cairo_t* cr = c.cr.get();
  softShadow(c, darken(kDone, 0.5), 0.4, 3, 0, 2, [](cairo_t* s) {
    circlePath(s, 0, 0, 20);
    cairo_fill(s);
  });
  circlePath(cr, 0, 0, 20);
  fillWith(cr, radial(-5, -7, 2, 0, 0, 20, {{0, lighten(kDone, 0.45)}, {1, kDone}}), true);
  setSource(cr, {1, 1, 1});
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  drawIcon(
      c, [](cairo_t* p) { checkIconPath(p, 0, 1, 12); }, {1, 1, 1}, ink(darken(kDone, 0.2)), 2);
}

}  // namespace assetgen
