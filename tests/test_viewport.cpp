#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/viewport.h"

namespace {

struct FitCase {
  const char* what;
  int outW, outH;
  double scale, offsetX, offsetY;
};

TEST(Viewport, FitsTheCanvasLargestAndCentred) {
  const FitCase cases[] = {
      {"exact", 720, 1280, 1.0, 0, 0},
      {"high-DPI 2x", 1440, 2560, 2.0, 0, 0},
      {"half size", 360, 640, 0.5, 0, 0},
      {"wider: bars left and right", 1920, 1080, 1080.0 / 1280, 656, 0},
      {"taller: bars top and bottom", 720, 1600, 1.0, 0, 160},
      {"phone 9:19.5 at 2x", 1080, 2340, 1.5, 0, 210},
      {"odd size, width-limited", 451, 1001, 451.0 / 720, 0, 99},
      {"odd size, height-limited", 453, 801, 801.0 / 1280, 1, 0},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::Viewport vp = rt::fitCanvas(c.outW, c.outH);
    EXPECT_DOUBLE_EQ(vp.scale, c.scale);
    EXPECT_DOUBLE_EQ(vp.offsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(vp.offsetY, c.offsetY);
    // The canvas never leaves the output.
    EXPECT_LE(vp.offsetX + vp.canvasOutputW(), c.outW + 1e-9);
    EXPECT_LE(vp.offsetY + vp.canvasOutputH(), c.outH + 1e-9);
  }
}

TEST(Viewport, AnOutputWithNoAreaMapsNothing) {
  for (auto [w, h] : {std::pair{0, 0}, {720, 0}, {0, 1280}, {-5, 100}}) {
    const rt::Viewport vp = rt::fitCanvas(w, h);
    EXPECT_EQ(vp.scale, 0);
    EXPECT_FALSE(rt::windowToCanvas(vp, 0, 0));
    EXPECT_FALSE(rt::touchToCanvas(vp, 0.5, 0.5));
  }
}

struct PointCase {
  const char* what;
  int outW, outH;
  double px, py;
  bool inside;
  double cx, cy;  // expected canvas point when inside
};

TEST(Viewport, MapsOutputPointsToCanvasOrToTheBars) {
  const PointCase cases[] = {
      {"exact, centre", 720, 1280, 360, 640, true, 360, 640},
      {"exact, top-left corner", 720, 1280, 0, 0, true, 0, 0},
      {"exact, bottom-right edge", 720, 1280, 720, 1280, true, 720, 1280},
      {"exact, past the right edge", 720, 1280, 720.5, 10, false, 0, 0},
      {"2x, halves", 1440, 2560, 1440, 2560, true, 720, 1280},
      {"2x, a pixel", 1440, 2560, 3, 5, true, 1.5, 2.5},
      {"wider, left bar", 1920, 1080, 655, 500, false, 0, 0},
      {"wider, left canvas edge", 1920, 1080, 656, 0, true, 0, 0},
      {"wider, inside", 1920, 1080, 656 + 270, 540, true, 320, 640},
      {"wider, right bar", 1920, 1080, 1300, 500, false, 0, 0},
      {"taller, top bar", 720, 1600, 360, 159, false, 0, 0},
      {"taller, first canvas row", 720, 1600, 360, 160, true, 360, 0},
      {"taller, last canvas row", 720, 1600, 360, 1440, true, 360, 1280},
      {"taller, bottom bar", 720, 1600, 360, 1441, false, 0, 0},
      {"negative coordinates", 720, 1280, -1, 100, false, 0, 0},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = rt::windowToCanvas(rt::fitCanvas(c.outW, c.outH), c.px, c.py);
    ASSERT_EQ(p.has_value(), c.inside);
    if (!p) continue;
    EXPECT_NEAR(p->x, c.cx, 1e-9);
    EXPECT_NEAR(p->y, c.cy, 1e-9);
  }
}

// Touch positions come as fractions of the window, already clamped to its
// edge by the system: a finger in a bar must still be refused.
TEST(Viewport, TouchFractionsInTheBarsAreRefusedNotClamped) {
  const rt::Viewport wide = rt::fitCanvas(1920, 1080);
  EXPECT_FALSE(rt::touchToCanvas(wide, 0.0, 0.5));
  EXPECT_FALSE(rt::touchToCanvas(wide, 1.0, 0.5));
  const auto centre = rt::touchToCanvas(wide, 0.5, 0.5);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 360, 1);
  EXPECT_NEAR(centre->y, 640, 1e-9);

  // In an exactly fitting window the clamped edge is the canvas edge.
  const rt::Viewport exact = rt::fitCanvas(1080, 1920);
  const auto corner = rt::touchToCanvas(exact, 1.0, 1.0);
  ASSERT_TRUE(corner);
  EXPECT_NEAR(corner->x, 720, 1e-9);
  EXPECT_NEAR(corner->y, 1280, 1e-9);
}

TEST(Viewport, ClampedMappingPullsBarPointsOntoTheEdge) {
  const rt::Viewport wide = rt::fitCanvas(1920, 1080);
  const rt::Point left = rt::windowToCanvasClamped(wide, 10, 540);
  EXPECT_EQ(left.x, 0);
  EXPECT_NEAR(left.y, 640, 1e-9);
  const rt::Point right = rt::windowToCanvasClamped(wide, 1900, 2000);
  EXPECT_EQ(right.x, 720);
  EXPECT_EQ(right.y, 1280);
}

// The canvas keeps clear of a notch, rounded corners and system bars, and
// stands centred in what is left.
struct SafeCase {
  const char* what;
  int outW, outH;
  rt::Insets safe;
  double scale, offsetX, offsetY;
};

TEST(Viewport, FitsTheCanvasInsideTheSafeArea) {
  const SafeCase cases[] = {
      {"none", 1170, 2532, {}, 1170.0 / 720, 0, 226},
      {"notch and home bar, room to spare", 1170, 2532, {141, 0, 102, 0}, 1170.0 / 720, 0, 245},
      {"insets that decide the scale", 1080, 1920, {120, 0, 120, 0}, 1680.0 / 1280, 67, 120},
      {"landscape with a notch at the left", 2532, 1170, {0, 0, 63, 141}, 1107.0 / 1280, 1025, 0},
      {"negative and not-a-number insets count as none", 720, 1280, {-5, NAN, 0, 0}, 1, 0, 0},
      {"insets that leave no room are ignored", 720, 1280, {700, 0, 700, 0}, 1, 0, 0},
  };
  for (const SafeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::Viewport vp = rt::fitCanvas(c.outW, c.outH, c.safe);
    EXPECT_DOUBLE_EQ(vp.scale, c.scale);
    EXPECT_DOUBLE_EQ(vp.offsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(vp.offsetY, c.offsetY);
    EXPECT_GE(vp.offsetX, vp.safe.left);
    EXPECT_GE(vp.offsetY, vp.safe.top);
    EXPECT_LE(vp.offsetX + vp.canvasOutputW(), c.outW - vp.safe.right + 1e-9);
    EXPECT_LE(vp.offsetY + vp.canvasOutputH(), c.outH - vp.safe.bottom + 1e-9);
  }
}

// The canvas and its surround cover every pixel of the output once, on any
// shape: a gap would show as a bare strip, an overlap as a seam.
TEST(Viewport, TheSurroundAndTheCanvasCoverTheOutputOnce) {
  const std::pair<int, int> shapes[] = {{720, 1280},  {1170, 2532}, {1080, 2400}, {1236, 2745},
                                        {1640, 2360}, {1280, 720},  {451, 1001},  {453, 801},
                                        {1, 1},       {3000, 2}};
  for (auto [w, h] : shapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const rt::Viewport vp = rt::fitCanvas(w, h, {w > 1000 ? 30.0 : 0, 0, 0, 0});
    std::vector<int> covered(static_cast<std::size_t>(w) * h, 0);
    std::vector<rt::PixelRect> parts = vp.surround();
    parts.push_back(vp.canvasPixels());
    for (const rt::PixelRect& r : parts)
      for (int y = std::max(0, r.y); y < std::min(h, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(w, r.x + r.w); ++x)
          ++covered[static_cast<std::size_t>(y) * w + x];
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), static_cast<long>(covered.size()));
    for (const rt::PixelRect& r : parts) {
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, w);
      EXPECT_LE(r.y + r.h, h);
    }
  }
}

// What a screen shows around the canvas, in canvas pixels: a phone of
// 390 x 844 at 3x has 139 canvas pixels above and below, and a home bar of
// 34 points leaves 76 of them below for a banner.
TEST(Viewport, TellsHowFarTheScreenReachesPastTheCanvas) {
  const rt::Viewport phone = rt::fitCanvas(1170, 2532);
  const rt::Rect screen = phone.screen();
  EXPECT_NEAR(screen.left, 0, 1e-9);
  EXPECT_NEAR(screen.right, 720, 1e-9);
  EXPECT_NEAR(screen.top, -139.08, 0.01);
  EXPECT_NEAR(screen.bottom, 1280 + 139.08, 0.01);
  EXPECT_NEAR(phone.safeBottom(), screen.bottom, 1e-9);
  const rt::Viewport homeBar = rt::fitCanvas(1170, 2532, {0, 0, 102, 0});
  EXPECT_NEAR(homeBar.safeBottom(), 1280 + (2532 - 102 - homeBar.offsetY - 2080) / homeBar.scale,
              1e-9);
  EXPECT_GT(homeBar.safeBottom(), 1280 + 75);
  // Beside the canvas, no room below: the safe bottom is the canvas's own.
  EXPECT_DOUBLE_EQ(rt::fitCanvas(1280, 720).safeBottom(), 1280);
  // A tap in the surround is no tap on the canvas.
  EXPECT_FALSE(rt::windowToCanvas(phone, 585, 100));
  EXPECT_TRUE(rt::windowToCanvas(phone, 585, 300));
}

}  // namespace
