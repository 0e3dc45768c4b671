/*
 * Fits the fixed-size canvas into an output of any size and turns output points into canvas
 * points. fitCanvas works out one scale and a pair of offsets, and everything else is derived from
 * them. A scale of 0 marks an output without area, so it is tested before anything is divided by
 * it.
 */
#include "runtime/viewport.h"

#include <algorithm>
#include <cmath>

namespace rt {

Viewport fitCanvas(int outputW, int outputH, const Insets& safe) {
  Viewport vp;
  vp.outputW = outputW;
  vp.outputH = outputH;
  if (outputW <= 0 || outputH <= 0) return vp;
  // A NaN, infinite or negative inset counts as 0, so one bad edge cannot spoil the scale and
  // offsets.
  const auto inset = [](double v) { return std::isfinite(v) ? std::max(0.0, v) : 0.0; };
  vp.safe = {inset(safe.top), inset(safe.right), inset(safe.bottom), inset(safe.left)};
  double areaW = outputW - vp.safe.left - vp.safe.right;
  double areaH = outputH - vp.safe.top - vp.safe.bottom;
  // Insets that leave no room are no screen's: the whole output serves.
  if (areaW < 1 || areaH < 1) {
    vp.safe = {};
    areaW = outputW;
    areaH = outputH;
  }
  // The tighter side decides. For a 1080 x 2400 output without insets, min(1.5, 1.875) gives 1.5,
  // so the canvas covers 1080 x 1920 and offsetY is 240.
  vp.scale = std::min(areaW / kCanvasWidth, areaH / kCanvasHeight);
  // Whole-pixel offsets keep the canvas edges and the art crisp.
  vp.offsetX = std::floor(vp.safe.left + (areaW - vp.canvasOutputW()) / 2);
  vp.offsetY = std::floor(vp.safe.top + (areaH - vp.canvasOutputH()) / 2);
  return vp;
}

Rect Viewport::screen() const {
  if (scale <= 0) return Rect::fromSize(0, 0, kCanvasWidth, kCanvasHeight);
  // With scale 1.5 and offsetY 240 on a 1080 x 2400 output, the top is -160 and the bottom 1440 in
  // canvas pixels.
  return {-offsetX / scale, -offsetY / scale, (outputW - offsetX) / scale,
          (outputH - offsetY) / scale};
}

double Viewport::safeBottom() const {
  if (scale <= 0) return kCanvasHeight;
  // The maximum keeps rounding from putting the result above the canvas's own bottom edge.
  return std::max<double>(kCanvasHeight, (outputH - safe.bottom - offsetY) / scale);
}

PixelRect Viewport::canvasPixels() const {
  if (scale <= 0) return {};
  const int x = static_cast<int>(offsetX), y = static_cast<int>(offsetY);
  // Never past the output, whatever the rounding.
  return {x, y, std::min(static_cast<int>(std::lround(canvasOutputW())), outputW - x),
          std::min(static_cast<int>(std::lround(canvasOutputH())), outputH - y)};
}

std::vector<PixelRect> Viewport::surround() const {
  if (outputW <= 0 || outputH <= 0) return {};
  const PixelRect c = canvasPixels();
  if (c.w <= 0 || c.h <= 0) return {{0, 0, outputW, outputH}};
  // The side bands span only the canvas's height, which leaves the corners to the top and bottom
  // bands.
  const PixelRect bands[] = {{0, 0, outputW, c.y},
                             {0, c.y + c.h, outputW, outputH - c.y - c.h},
                             {0, c.y, c.x, c.h},
                             {c.x + c.w, c.y, outputW - c.x - c.w, c.h}};
  std::vector<PixelRect> out;
  for (const PixelRect& b : bands)
    if (b.w > 0 && b.h > 0) out.push_back(b);
  return out;
}

namespace {

// The caller must have ruled out a scale of 0.
Point toCanvasUnclamped(const Viewport& vp, double px, double py) {
  return {(px - vp.offsetX) / vp.scale, (py - vp.offsetY) / vp.scale};
}

}  // namespace

std::optional<Point> windowToCanvas(const Viewport& vp, double px, double py) {
  if (vp.scale <= 0) return std::nullopt;
  const Point p = toCanvasUnclamped(vp, px, py);
  // A hair of tolerance: a point on the canvas edge, computed back through
  // the scale, must not fall out by rounding.
  constexpr double kSlack = 1e-9;
  if (p.x < -kSlack || p.y < -kSlack || p.x > kCanvasWidth + kSlack || p.y > kCanvasHeight + kSlack)
    return std::nullopt;
  return Point{std::clamp(p.x, 0.0, double(kCanvasWidth)),
               std::clamp(p.y, 0.0, double(kCanvasHeight))};
}

std::optional<Point> touchToCanvas(const Viewport& vp, double nx, double ny) {
  return windowToCanvas(vp, nx * vp.outputW, ny * vp.outputH);
}

Point windowToCanvasClamped(const Viewport& vp, double px, double py) {
  if (vp.scale <= 0) return {};
  const Point p = toCanvasUnclamped(vp, px, py);
  return {std::clamp(p.x, 0.0, double(kCanvasWidth)), std::clamp(p.y, 0.0, double(kCanvasHeight))};
}

}  // namespace rt
