// What goes on past the canvas on a screen of another shape: a picture's
// shade (its left and right edges, row by row, softened) and the small
// patterns laid over it, each a tile that repeats without a seam. The
// stripes, snow dots and tiles repeat as the worlds' own wallpapers do, from
// the canvas's top-left corner, so beside the canvas they carry on.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "draw.h"
#include "shapes.h"

namespace assetgen {

namespace {

// How much of each side of a picture its shade is taken from.
constexpr int kEdge = 36;
// How many of the shade's rows on either side soften each one.
constexpr int kSoften = 2;

using Premultiplied = std::array<double, 4>;  // blue, green, red, alpha, as Cairo keeps them

// The average colour of each row's edges, over both sides.
std::vector<Premultiplied> edgeRows(Canvas& full) {
  cairo_surface_flush(full.surface.get());
  const unsigned char* data = cairo_image_surface_get_data(full.surface.get());
  const int stride = cairo_image_surface_get_stride(full.surface.get());
  const int w = full.pixelWidth, edge = std::min(kEdge, w / 2);
  std::vector<Premultiplied> rows(static_cast<std::size_t>(full.pixelHeight));
  for (int y = 0; y < full.pixelHeight; ++y) {
    Premultiplied sum{};
    const auto add = [&](int x) {
      const auto* px = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
      for (int k = 0; k < 4; ++k) sum[k] += (*px >> (8 * k)) & 0xff;
    };
    for (int x = 0; x < edge; ++x) {
      add(x);
      add(w - 1 - x);
    }
    for (double& v : sum) v /= 2.0 * edge * 255;
    rows[y] = sum;
  }
  return rows;
}

// Draws one period of a pattern at every place it repeats on a tile (whose
// side is a whole number of periods) and just past its edges, so what
// crosses an edge comes in again at the opposite one.
void repeated(cairo_t* cr, double size, double period, const std::function<void()>& draw) {
  for (double y = -period; y < size + period; y += period)
    for (double x = -period; x < size + period; x += period) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      draw();
      cairo_restore(cr);
    }
}

// The candy shop's wallpaper: a tinted stripe every 72 pixels, a dot on
// every other stripe's edge, rows of dots 36 apart.
void stripes(cairo_t* cr, double size) {
  const Theme& t = theme(1);
  repeated(cr, size, 72, [&] {
    cairo_rectangle(cr, 0, 0, 36, 72);
    setSource(cr, t.base, 0.1);
    cairo_fill(cr);
    cairo_rectangle(cr, 36, 0, 36, 72);
    setSource(cr, t.light, 0.5);
    cairo_fill(cr);
    circlePath(cr, 0, 18, 5);
    circlePath(cr, 36, 54, 5);
    setSource(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
  });
}

// The icy sky's dots, 96 apart in rows 48 apart, and icy-blue snowflakes
// between the rows, which still show on the white of the icicles and the
// snow: something in every band of 16 rows.
void snow(cairo_t* cr, double size) {
  const Theme& t = theme(2);
  repeated(cr, size, 96, [&] {
    circlePath(cr, 0, 20, 3);
    circlePath(cr, 48, 68, 3);
    setSource(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    for (const auto& f : {std::array<double, 2>{24, 44}, {72, 92}}) {
      for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3, r = 8;
        cairo_move_to(cr, f[0] - r * std::cos(a), f[1] - r * std::sin(a));
        cairo_line_to(cr, f[0] + r * std::cos(a), f[1] + r * std::sin(a));
      }
    }
    setSource(cr, t.deep, 0.35);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  });
}

// The bakery's floor tiles: a checker of 80 with white joints.
void tiles(cairo_t* cr, double size) {
  const Theme& t = theme(3);
  repeated(cr, size, 160, [&] {
    cairo_rectangle(cr, 0, 0, 80, 80);
    cairo_rectangle(cr, 80, 80, 80, 80);
    setSource(cr, t.base, 0.07);
    cairo_fill(cr);
    cairo_rectangle(cr, 80, 0, 80, 80);
    cairo_rectangle(cr, 0, 80, 80, 80);
    setSource(cr, {1, 1, 1}, 0.07);
    cairo_fill(cr);
    for (double at : {0, 80}) {
      cairo_move_to(cr, at, 0);
      cairo_line_to(cr, at, 160);
      cairo_move_to(cr, 0, at);
      cairo_line_to(cr, 160, at);
    }
    setSource(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

// Sprinkles, as on the menus' and the map's sweets: one in every 12 rows,
// so no band of the screen goes without.
void sprinkles(cairo_t* cr, double size) {
  const Rgb colours[] = {hex(0xff8fb8), hex(0xffd166), hex(0x7fd6a4),
                         hex(0x7ab8ff), hex(0xb89bff), hex(0xffffff)};
  const int count = static_cast<int>(size / 12);
  Dice dice(23);
  struct Sprinkle {
    double x, y, angle;
    int colour;
  };
  std::vector<Sprinkle> all;
  for (int i = 0; i < count; ++i)
    all.push_back({dice.range(0, size), (i + dice.range(0.3, 0.7)) * size / count,
                   dice.range(0, kPi), i % 6});
  repeated(cr, size, size, [&] {
    for (const Sprinkle& s : all) {
      const double dx = 7 * std::cos(s.angle), dy = 7 * std::sin(s.angle);
      capsulePath(cr, s.x - dx, s.y - dy, s.x + dx, s.y + dy, 2.6);
      setSource(cr, colours[s.colour], 0.75);
      cairo_fill(cr);
    }
  });
}

}  // namespace

void drawSurroundShade(Canvas& c, const art::Entry& shade) {
  static const art::Catalogue catalogue;
  const art::Entry* picture = catalogue.entry(shade.source);
  if (!picture) throw std::runtime_error("no picture " + shade.source + " to shade");
  const rt::ImageInfo& p = picture->info;
  Canvas full = makeCanvas(p.width, p.height, p.originX, p.originY, 1);
  drawEntry(full, *picture, 0);
  const std::vector<Premultiplied> rows = edgeRows(full);
  const int n = shade.info.height;
  const double per = static_cast<double>(rows.size()) / n;
  cairo_t* cr = c.cr.get();
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (int i = 0; i < n; ++i) {
    // The rows this one stands for and a few on either side, so the shade
    // changes softly where its picture has a sharp edge.
    const int from = std::max(0, static_cast<int>((i - kSoften) * per));
    const int to =
        std::min(static_cast<int>(rows.size()), static_cast<int>((i + 1 + kSoften) * per));
    Premultiplied sum{};
    for (int y = from; y < to; ++y)
      for (int k = 0; k < 4; ++k) sum[k] += rows[y][k];
    const double a = to > from ? sum[3] / (to - from) : 0;
    const auto channel = [&](int k) { return a > 0 ? sum[k] / (to - from) / a : 0; };
    cairo_rectangle(cr, 0, i, shade.info.width, 1);
    setSource(cr, {channel(2), channel(1), channel(0)}, a);
    cairo_fill(cr);
  }
}

void drawSurroundPattern(Canvas& c, const std::string& name) {
  const std::pair<const char*, void (*)(cairo_t*, double)> kPatterns[] = {
      {"surroundStripes", stripes},
      {"surroundSnow", snow},
      {"surroundTiles", tiles},
      {"surroundSprinkles", sprinkles}};
  static const art::Catalogue catalogue;
  const art::Entry* tile = catalogue.entry(name);
  for (const auto& [pattern, draw] : kPatterns)
    if (tile && name == pattern) return draw(c.cr.get(), tile->info.width);
  throw std::runtime_error("no drawing for the pattern " + name);
}

}  // namespace assetgen
