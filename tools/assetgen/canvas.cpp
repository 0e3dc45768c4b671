/*
 * Wraps cairo so that pictures are drawn in logical coordinates but blurred and composited in
 * device pixels. makeCanvas sets up a scaled context, makeLayer copies its current transform to an
 * offscreen picture, and paintLayer puts that picture back pixel on pixel. Layer blurs and soft
 * shadows both end in blurImage, which works on raw bytes and so needs its radius converted
 * through deviceScale first. A failed cairo status passed to check becomes an exception.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace assetgen {

// Blends each component in a straight line: from 0.2 to 0.6 at t = 0.25 gives 0.3. t is not
// clamped, so values outside 0..1 overshoot the two colours.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb darken(Rgb c, double t) { return mix(c, hex(0x3a1630), t); }

void setSource(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {

// Takes over the caller's reference to p: the returned Pattern destroys it, so pass a freshly
// created pattern and keep no other owner.
Pattern addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
  return Pattern(p);
}

void check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string(what) + ": " + cairo_status_to_string(status));
}

// One pass of a running-sum box filter over one row or column of a
// picture: `count` pixels of `channels` bytes, `step` bytes apart.
void boxPass(std::uint8_t* data, int count, int step, int channels, int radius,
             std::vector<int>& tmp) {
  const int window = 2 * radius + 1;
  tmp.resize(static_cast<std::size_t>(count));
  for (int ch = 0; ch < channels; ++ch) {
    int sum = 0;
    // Outside the picture everything is transparent, so the window starts empty.
    for (int i = 0; i < radius && i < count; ++i) sum += data[i * step + ch];
    for (int i = 0; i < count; ++i) {
      const int enter = i + radius;
      const int leave = i - radius - 1;
      if (enter < count) sum += data[enter * step + ch];
      if (leave >= 0) sum -= data[leave * step + ch];
      // Divides by the full window even where it hangs over the edge, so edges fade out. With
      // radius 1, the row 0 0 90 0 0 becomes 0 30 30 30 0. Results wait in tmp because the window
      // still has to subtract the old values of pixels already passed.
      tmp[static_cast<std::size_t>(i)] = sum / window;
    }
    for (int i = 0; i < count; ++i)
      data[i * step + ch] = static_cast<std::uint8_t>(tmp[static_cast<std::size_t>(i)]);
  }
}

// Three box passes each way come close to a gaussian blur; `radiusPx` is
// how far the blur spreads, in pixels.
void blurImage(cairo_surface_t* s, double radiusPx) {
  // The reach of the three passes adds up, so each gets a third: 12 pixels give a box radius of 4.
  // The minimum of 1 means even a radius of 0 softens a little.
  const int box = std::max(1, static_cast<int>(std::lround(radiusPx / 3)));
  cairo_surface_flush(s);
  std::uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  // ARGB32 is premultiplied, so its four bytes can be averaged independently without transparent
  // pixels tinting the result.
  const int channels = cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8 ? 1 : 4;
  std::vector<int> tmp;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) boxPass(data + y * stride, w, channels, channels, box, tmp);
    for (int x = 0; x < w; ++x) boxPass(data + x * channels, h, stride, channels, box, tmp);
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace

Pattern radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  return addStops(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

Pattern radial(double fx, double fy, double r0, double cx, double cy, double r1,
               std::initializer_list<Stop> stops) {
  return addStops(cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1), stops);
}

Pattern linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  return addStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void fillWith(cairo_t* cr, const Pattern& p, bool preserve) {
  cairo_set_source(cr, p.get());
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
}

Canvas makeCanvas(int width, int height, double originX, double originY, double scale) {
  Canvas c;
  c.pixelWidth = static_cast<int>(std::lround(width * scale));
  c.pixelHeight = static_cast<int>(std::lround(height * scale));
  c.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.pixelWidth, c.pixelHeight));
  check(cairo_surface_status(c.surface.get()), "creating a picture");
  c.cr.reset(cairo_create(c.surface.get()));
  check(cairo_status(c.cr.get()), "creating a drawing context");
  // Scaling before translating keeps the origin in logical units: with scale 2 and originX 48,
  // logical x = 0 lands on pixel 96.
  cairo_scale(c.cr.get(), scale, scale);
  cairo_translate(c.cr.get(), originX, originY);
  cairo_set_line_join(c.cr.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c.cr.get(), CAIRO_LINE_CAP_ROUND);
  return c;
}

Canvas makeLayer(const Canvas& like) {
  Canvas c;
  c.pixelWidth = like.pixelWidth;
  c.pixelHeight = like.pixelHeight;
  c.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.pixelWidth, c.pixelHeight));
  check(cairo_surface_status(c.surface.get()), "creating a layer");
  c.cr.reset(cairo_create(c.surface.get()));
  cairo_matrix_t m;
  cairo_get_matrix(like.cr.get(), &m);
  cairo_set_matrix(c.cr.get(), &m);
  cairo_set_line_join(c.cr.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c.cr.get(), CAIRO_LINE_CAP_ROUND);
  return c;
}

void paintLayer(Canvas& dst, const Canvas& layer, double alpha, double dx, double dy) {
  cairo_t* cr = dst.cr.get();
  cairo_surface_flush(layer.surface.get());
  cairo_save(cr);
  // The offset is logical; turn it into pixels before dropping the transform.
  cairo_user_to_device_distance(cr, &dx, &dy);
  // The layer is already at device size; with the transform still in place it would be scaled a
  // second time.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer.surface.get(), dx, dy);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

double deviceScale(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The root of the determinant: a uniform scale of 2 gives 4, then 2. Rotation does not change
  // it.
  return std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
}

void blurLayer(Canvas& layer, double radius) {
  blurImage(layer.surface.get(), radius * deviceScale(layer.cr.get()));
}

void softShadow(Canvas& dst, Rgb colour, double alpha, double blur, double dx, double dy,
                const std::function<void(cairo_t*)>& shape) {
  cairo_t* cr = dst.cr.get();
  // Record the shape first to learn where its pixels are, then blur only
  // that patch of coverage: shadows of small things stay cheap on big pictures.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Unbounded and alpha only: ink outside the picture is recorded too, and the colours `shape`
  // sets have no effect, only their coverage.
  Surface rec(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  {
    Context rc(cairo_create(rec.get()));
    cairo_set_matrix(rc.get(), &m);
    cairo_set_line_join(rc.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(rc.get(), CAIRO_LINE_CAP_ROUND);
    shape(rc.get());
  }
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec.get(), &x, &y, &w, &h);
  if (w <= 0 || h <= 0) return;
  const double spread = blur * deviceScale(cr);
  // The patch is the ink plus the blur's reach and a spare pixel, cut to the picture. Ink from x =
  // 100, 40 wide, with a spread of 10 gives 89 to 151.
  const int left = std::max(0, static_cast<int>(std::floor(x - spread - 1)));
  const int top = std::max(0, static_cast<int>(std::floor(y - spread - 1)));
  const int right = std::min(dst.pixelWidth, static_cast<int>(std::ceil(x + w + spread + 1)));
  const int bottom = std::min(dst.pixelHeight, static_cast<int>(std::ceil(y + h + spread + 1)));
  if (right <= left || bottom <= top) return;

  Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top));
  check(cairo_surface_status(mask.get()), "creating a shadow");
  {
    Context mc(cairo_create(mask.get()));
    cairo_set_source_surface(mc.get(), rec.get(), -left, -top);
    cairo_paint(mc.get());
  }
  blurImage(mask.get(), spread);

  cairo_save(cr);
  cairo_user_to_device_distance(cr, &dx, &dy);
  cairo_identity_matrix(cr);
  setSource(cr, colour, alpha);
  // The mask's own origin is the patch corner, so left and top have to be added back along with
  // the pixel offset.
  cairo_mask_surface(cr, mask.get(), left + dx, top + dy);
  cairo_restore(cr);
}

void writePng(const Canvas& canvas, const std::string& path) {
  cairo_surface_flush(canvas.surface.get());
  check(cairo_surface_write_to_png(canvas.surface.get(), path.c_str()),
        ("writing " + path).c_str());
}

}  // namespace assetgen
