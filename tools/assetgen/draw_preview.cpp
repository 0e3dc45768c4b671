// The preview card at the top right of the screen: a rounded tile showing
// the waiting piece in its place on a faint ghost of the whole ring, so the
// player sees at a glance where on a circle the piece will sit.
#include <cmath>

#include "draw.h"
#include "shapes.h"

namespace assetgen {

namespace {

constexpr double kTileHalf = 44;
constexpr double kTileCorner = 20;
// The ring inside the tile: outer radius 86 shrunk to leave a margin.
constexpr double kRingScale = 0.44;

void tile(Canvas& c, const Theme& t) {
  cairo_t* cr = c.cr.get();
  const double x = -kTileHalf, w = 2 * kTileHalf;
  softShadow(c, t.deep, 0.35, 4, 0, 2, [&](cairo_t* l) {
    roundedRectPath(l, x, x, w, w, kTileCorner);
    cairo_fill(l);
  });
  roundedRectPath(cr, x, x, w, w, kTileCorner);
  fillWith(cr, linear(0, x, 0, -x, {{0, hex(0xffffff)}, {1, lighten(t.light, 0.2)}}), true);
  setSource(cr, t.base);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A white bevel just inside the border makes the card look raised.
  roundedRectPath(cr, x + 3, x + 3, w - 6, w - 6, kTileCorner - 3);
  setSource(cr, {1, 1, 1}, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void ghostRing(cairo_t* cr, const Theme& t) {
  for (int kind = 1; kind <= 6; ++kind) {
    kindSectorPath(cr, kind);
    setSource(cr, t.deep, 0.08);
    cairo_fill_preserve(cr);
    setSource(cr, t.deep, 0.28);
    cairo_set_line_width(cr, 2.2);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
  }
}

}  // namespace

void drawPreview(Canvas& c, const art::Entry& e) {
  cairo_t* cr = c.cr.get();
  const Theme& t = theme(e.world);
  tile(c, t);
  cairo_save(cr);
  cairo_scale(cr, kRingScale, kRingScale);
  if (e.look == art::Look::kPreviewBonus) {
    drawGoldenRing(c, e.world);
  } else {
    ghostRing(cr, t);
    for (int kind : e.kinds)
      drawSlice(c, e.world, kind, slicesOf(e.world, e.subLevel, kind), false);
    // The emblems a little larger than on the board: the tile is small.
    for (int kind : e.kinds) {
      const double a = kindAngle(kind);
      drawEmblem(c, kind, kRingMid * std::cos(a), kRingMid * std::sin(a), 15,
                 kindColour(e.world, e.subLevel, kind));
    }
  }
  cairo_restore(cr);
}

}  // namespace assetgen
