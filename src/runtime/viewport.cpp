#include "runtime/viewport.h"

#include <algorithm>
#include <cmath>

namespace rt {

Viewport fitCanvas(int outputW, int outputH) {
  Viewport vp;
  vp.outputW = outputW;
  vp.outputH = outputH;
  if (outputW <= 0 || outputH <= 0) return vp;
  vp.scale = std::min(static_cast<double>(outputW) / kCanvasWidth,
                      static_cast<double>(outputH) / kCanvasHeight);
  // Whole-pixel offsets keep the bar edges and the art crisp.
  vp.offsetX = std::floor((outputW - vp.canvasOutputW()) / 2);
  vp.offsetY = std::floor((outputH - vp.canvasOutputH()) / 2);
  return vp;
}

namespace {

Point unclamped(const Viewport& vp, double px, double py) {
  return {(px - vp.offsetX) / vp.scale, (py - vp.offsetY) / vp.scale};
}

}  // namespace

std::optional<Point> windowToCanvas(const Viewport& vp, double px, double py) {
  if (vp.scale <= 0) return std::nullopt;
  const Point p = unclamped(vp, px, py);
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
  const Point p = unclamped(vp, px, py);
  return {std::clamp(p.x, 0.0, double(kCanvasWidth)), std::clamp(p.y, 0.0, double(kCanvasHeight))};
}

}  // namespace rt
