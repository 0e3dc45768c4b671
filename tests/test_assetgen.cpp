// The generated art: every catalogue picture exists at twice its logical
// size, and each ring slice covers its own sixth of the ring and no other,
// so six placed slices make one whole ring with kind 1 on top, clockwise.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "art/catalogue.h"

namespace {

const std::string kImages = std::string(SWEET_TEST_ASSET_DIR) + "/images/";
constexpr int kScale = 2;

struct PngSize {
  int width = 0;
  int height = 0;
};

std::uint32_t bigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// Width and height from the IHDR chunk that opens every PNG file.
bool readPngSize(const std::string& path, PngSize& size) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(h, h + 8, kSignature) || std::string(h + 12, h + 16) != "IHDR") return false;
  size.width = static_cast<int>(bigEndian(h + 16));
  size.height = static_cast<int>(bigEndian(h + 20));
  return true;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Pixels = std::unique_ptr<SDL_Surface, SurfaceFree>;

Pixels loadRgba(const std::string& path) {
  Pixels raw(IMG_Load(path.c_str()));
  if (!raw) return nullptr;
  return Pixels(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Alpha at a logical point relative to the picture's origin.
int alphaAt(const SDL_Surface* s, const rt::ImageInfo& info, double x, double y) {
  const int px = static_cast<int>((info.originX + x) * kScale);
  const int py = static_cast<int>((info.originY + y) * kScale);
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch;
  return row[px * 4 + 3];
}

// The middle of a kind's sixth of the ring (outer radius 86, inner 36):
// kind 1 straight up, the others following clockwise on screen.
void sectorMiddle(int kind, double& x, double& y) {
  const double pi = std::acos(-1.0);
  const double a = -pi / 2 + (kind - 1) * pi / 3;
  x = 61 * std::cos(a);
  y = 61 * std::sin(a);
}

}  // namespace

TEST(Assetgen, EveryCatalogueImageIsDrawnAtTwiceItsSize) {
  const art::Catalogue catalogue;
  for (const art::Entry& e : catalogue.entries()) {
    PngSize size;
    ASSERT_TRUE(readPngSize(kImages + e.info.name + ".png", size)) << e.info.name;
    EXPECT_EQ(size.width, kScale * e.info.width) << e.info.name;
    EXPECT_EQ(size.height, kScale * e.info.height) << e.info.name;
  }
}

// Every slice and every golden ring: open in the middle, solid in the
// sectors it covers, clear in the others.
TEST(Assetgen, SlicesCoverOnlyTheirOwnSectorOfTheRing) {
  const art::Catalogue catalogue;
  for (const art::Entry& e : catalogue.entries()) {
    const bool golden = e.look == art::Look::GoldenRing;
    if (e.look != art::Look::PartSlice && !golden) continue;
    Pixels pixels = loadRgba(kImages + e.info.name + ".png");
    ASSERT_TRUE(pixels) << e.info.name << ": " << IMG_GetError();
    EXPECT_EQ(alphaAt(pixels.get(), e.info, 0, 0), 0) << e.info.name << " centre";
    for (int kind = 1; kind <= 6; ++kind) {
      const bool covered = golden || e.kinds == std::vector<int>{kind};
      double x, y;
      sectorMiddle(kind, x, y);
      const int alpha = alphaAt(pixels.get(), e.info, x, y);
      EXPECT_EQ(alpha, covered ? 255 : 0) << e.info.name << " in the sector of kind " << kind;
    }
  }
}
