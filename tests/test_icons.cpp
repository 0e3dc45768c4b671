// The program's icon: drawn at every size the desktop and the window ask
// for, square, a rounded tile with clear corners, the donut's hole showing
// the tile, and once more as a scalable drawing.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "art/asset_files.h"

namespace {

const std::string kAssets = SWEET_TEST_ASSET_DIR;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Pixels = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Rgba {
  int r, g, b, a;
};

Rgba at(const SDL_Surface* s, double fx, double fy) {
  const int x = static_cast<int>(fx * (s->w - 1)), y = static_cast<int>(fy * (s->h - 1));
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(Icon, EverySizeIsASquareTileWithClearCornersAndAColourfulRing) {
  for (int size : art::iconSizes()) {
    SCOPED_TRACE(size);
    Pixels raw(IMG_Load((kAssets + "/" + art::iconFile(size)).c_str()));
    ASSERT_TRUE(raw) << IMG_GetError();
    Pixels px(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(px->w, size);
    EXPECT_EQ(px->h, size);
    for (double c : {0.0, 1.0}) {
      EXPECT_EQ(at(px.get(), c, 0).a, 0);
      EXPECT_EQ(at(px.get(), c, 1).a, 0);
    }
    const Rgba hole = at(px.get(), 0.5, 0.5), tile = at(px.get(), 0.5, 0.08);
    EXPECT_EQ(hole.a, 255);
    EXPECT_NEAR(hole.r, tile.r, 40) << "the tile shows through the hole";
    // The slices left and right of the hole wear different colours.
    const Rgba left = at(px.get(), 0.25, 0.55), right = at(px.get(), 0.75, 0.55);
    EXPECT_GT(std::abs(left.r - right.r) + std::abs(left.g - right.g) + std::abs(left.b - right.b),
              60);
  }
}

TEST(Icon, TheScalableIconIsAnSvgDrawing) {
  std::ifstream in(kAssets + "/icons/sweet-rings.svg");
  const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 512 512\""), std::string::npos);
  EXPECT_NE(svg.find("<path"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos) << "drawn, not a picture wrapped in SVG";
}

}  // namespace
