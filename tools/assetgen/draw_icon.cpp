// The program's icon: a glazed donut of six slices in the first world's
// colours on a strawberry tile, the picture a player sees on the desktop, in
// the window's corner and on a phone's home screen. It is drawn with plain
// paths and gradients only (no blurred layers), so the same drawing makes
// the small PNG sizes and the scalable SVG.
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "art/asset_files.h"
#include "canvas.h"
#include "draw.h"
#include "palette.h"
#include "shapes.h"

namespace assetgen {

namespace {

// The drawing's own square, in units; each output scales it.
constexpr double kSide = 512;
constexpr double kCentre = kSide / 2;
// The ring's radii: glaze sits on the dough, leaving a rim of dough inside
// and out.
constexpr double kDoughOuter = 196, kDoughInner = 74;
constexpr double kGlazeOuter = 184, kGlazeInner = 86;

void tile(cairo_t* cr) {
  const Theme& t = theme(1);
  const double inset = 24, side = kSide - 2 * inset;
  roundedRectPath(cr, inset, inset, side, side, 104);
  fillWith(cr, linear(0, inset, 0, kSide - inset, {{0, t.light}, {1, t.base}}), true);
  setSource(cr, t.deep, 0.55);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// The dough ring and its shadow on the tile; the hole shows the tile.
void dough(cairo_t* cr) {
  const Bakery& b = bakery();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  circlePath(cr, kCentre + 6, kCentre + 16, kDoughOuter + 4);
  circlePath(cr, kCentre + 6, kCentre + 16, kDoughInner - 4);
  setSource(cr, darken(theme(1).base, 0.6), 0.25);
  cairo_fill(cr);

  circlePath(cr, kCentre, kCentre, kDoughOuter);
  circlePath(cr, kCentre, kCentre, kDoughInner);
  fillWith(cr,
           radial(kCentre - 60, kCentre - 80, 40, kCentre, kCentre, kDoughOuter + 20,
                  {{0, lighten(b.dough, 0.35)}, {0.6, b.dough}, {1, b.doughDeep}}),
           true);
  setSource(cr, ink(b.doughDeep));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The glaze's edges wave with the absolute angle, so the six slices meet
// as one poured glaze.
double glazeOuter(double a) {
  return kGlazeOuter - 8 + 7 * std::sin(7 * a) + 3 * std::sin(13 * a + 1);
}
double glazeInner(double a) { return kGlazeInner + 3 * std::sin(5 * a + 0.5); }

// Small icons keep the shapes bold and leave out the emblems and shine.
void glaze(cairo_t* cr, bool detailed) {
  const double unit = kGlazeOuter / kRingOuter;  // the game's ring scaled up
  const double seam = detailed ? 0.018 : 0.035;  // radians either side of a seam
  cairo_save(cr);
  cairo_translate(cr, kCentre, kCentre);
  for (int kind = 1; kind <= 6; ++kind) {
    const Rgb c = kindColour(1, 1, kind);
    const double a = kindAngle(kind);
    cairo_new_path(cr);
    bandPath(cr, a - kPi / 6 + seam, a + kPi / 6 - seam, glazeOuter, glazeInner);
    fillWith(cr, radial(0, 0, kGlazeInner, kGlazeOuter, {{0, lighten(c, 0.3)}, {1, c}}), true);
    setSource(cr, ink(c));
    cairo_set_line_width(cr, detailed ? 4 : 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (!detailed) continue;
    const double r = (kGlazeInner + kGlazeOuter) / 2;
    emblemPath(cr, kind, r * std::cos(a), r * std::sin(a), 9 * unit);
    setSource(cr, {1, 1, 1}, 0.9);
    if (emblemIsStroked(kind)) {
      cairo_set_line_width(cr, 2.2 * unit);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
  }
  if (detailed) {
    // Light from the upper left, as on every picture of the game.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, kGlazeOuter - 30, kPi * 1.08, kPi * 1.4);
    setSource(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    sparklePath(cr, 150, -150, 30);
    setSource(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void drawIcon(cairo_t* cr, double pixels) {
  cairo_scale(cr, pixels / kSide, pixels / kSide);
  tile(cr);
  dough(cr);
  glaze(cr, pixels >= 48);
}

void check(cairo_surface_t* s, const std::string& what) {
  const cairo_status_t status = cairo_surface_status(s);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(what + ": " + cairo_status_to_string(status));
}

}  // namespace

void writeAppIcons(const std::filesystem::path& assetDir) {
  std::filesystem::create_directories(assetDir / "icons");
  for (int size : art::iconSizes()) {
    const std::string path = (assetDir / art::iconFile(size)).string();
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    Context cr(cairo_create(s.get()));
    drawIcon(cr.get(), size);
    cr.reset();
    check(s.get(), "drawing " + path);
    if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + path);
  }
  const std::string svg = (assetDir / "icons" / "sweet-rings.svg").string();
  Surface s(cairo_svg_surface_create(svg.c_str(), kSide, kSide));
  cairo_svg_surface_restrict_to_version(s.get(), CAIRO_SVG_VERSION_1_1);
  Context cr(cairo_create(s.get()));
  drawIcon(cr.get(), kSide);
  cr.reset();
  cairo_surface_finish(s.get());
  check(s.get(), "writing " + svg);
}

}  // namespace assetgen
