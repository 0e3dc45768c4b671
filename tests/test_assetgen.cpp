// The generated art: every catalogue picture exists at twice its logical
// size (an animation as a strip of its frames), each ring slice covers its
// own sixth of the ring and no other, so six placed slices make one whole
// ring with kind 1 on top, clockwise, and the named pictures show what the
// game lays over or under them.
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

// Alpha at a logical point relative to the picture's origin, in one frame.
int alphaAt(const SDL_Surface* s, const rt::ImageInfo& info, double x, double y, int frame = 0) {
  const int px = static_cast<int>((frame * info.width + info.originX + x) * kScale);
  const int py = static_cast<int>((info.originY + y) * kScale);
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch;
  return row[px * 4 + 3];
}

struct Coverage {
  double meanAlpha = 0;  // 0..255
  double covered = 0;    // share of pixels that are not fully transparent
};

Coverage coverageOf(const SDL_Surface* s, const rt::ImageInfo& info, int frame) {
  const int w = info.width * kScale, h = info.height * kScale, left = frame * w;
  double sum = 0, covered = 0;
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = left; x < left + w; ++x) {
      sum += row[x * 4 + 3];
      covered += row[x * 4 + 3] > 0 ? 1 : 0;
    }
  }
  const double n = static_cast<double>(w) * h;
  return {sum / n, covered / n};
}

struct Loaded {
  const art::Entry* entry = nullptr;
  Pixels pixels;
};

Loaded load(const art::Catalogue& catalogue, const std::string& name) {
  Loaded l;
  l.entry = catalogue.entry(name);
  if (l.entry) l.pixels = loadRgba(kImages + name + ".png");
  return l;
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
    EXPECT_EQ(size.width, kScale * e.info.width * e.info.frames) << e.info.name;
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

// A picture drawn by name that comes out blank would leave a hole in the
// game, so every frame of every such picture must show something.
TEST(Assetgen, EveryFrameOfEveryNamedPictureShowsSomething) {
  const art::Catalogue catalogue;
  for (const art::Entry& e : catalogue.entries()) {
    if (e.look != art::Look::Sprite) continue;
    Pixels pixels = loadRgba(kImages + e.info.name + ".png");
    ASSERT_TRUE(pixels) << e.info.name << ": " << IMG_GetError();
    for (int f = 0; f < e.info.frames; ++f)
      EXPECT_GT(coverageOf(pixels.get(), e.info, f).covered, 0.05) << e.info.name << " frame " << f;
  }
}

// Whole screens are drawn with nothing behind them.
TEST(Assetgen, ScreensAreOpaqueEdgeToEdge) {
  const art::Catalogue catalogue;
  for (const char* name :
       {"splashScreen", "mainMenu", "map", "adInterstitialCard", "adRewardedCard", "adBanner"}) {
    const Loaded l = load(catalogue, name);
    ASSERT_TRUE(l.entry && l.pixels) << name;
    EXPECT_EQ(coverageOf(l.pixels.get(), l.entry->info, 0).meanAlpha, 255) << name;
  }
}

// What lies at each picture's origin, where the game aims it: effects over
// a full circle leave its slices visible, a stolen slice and the thief's
// palm sit on the point the hand carries, the coin's middle is metal.
TEST(Assetgen, OriginsShowWhatTheGameAimsThemAt) {
  const struct {
    const char* name;
    bool opaque;
  } kOrigins[] = {{"starDonut", false},  {"lightEffect", false}, {"scoreCoinGold", true},
                  {"scoreCoin", true},   {"hand1", true},        {"hand2", true},
                  {"pie15Offset", true}, {"pie35Offset", true},  {"pie55Offset", true}};
  const art::Catalogue catalogue;
  for (const auto& o : kOrigins) {
    const Loaded l = load(catalogue, o.name);
    ASSERT_TRUE(l.entry && l.pixels) << o.name;
    EXPECT_EQ(alphaAt(l.pixels.get(), l.entry->info, 0, 0), o.opaque ? 255 : 0) << o.name;
  }
}

// The grey meter cover is cropped over the gold coin as the score grows:
// wherever it remains, no gold may show through or round its edge.
TEST(Assetgen, ScoreCoverHidesAllOfTheGoldCoin) {
  const art::Catalogue catalogue;
  const Loaded gold = load(catalogue, "scoreCoinGold");
  const Loaded cover = load(catalogue, "scoreCoin");
  ASSERT_TRUE(gold.pixels && cover.pixels);
  ASSERT_EQ(gold.entry->info.originX, cover.entry->info.originX);
  ASSERT_EQ(gold.entry->info.originY, cover.entry->info.originY);
  const SDL_Surface* g = gold.pixels.get();
  const SDL_Surface* c = cover.pixels.get();
  ASSERT_EQ(g->w, c->w);
  ASSERT_EQ(g->h, c->h);
  int leaks = 0;
  for (int y = 0; y < g->h; ++y) {
    const auto* gr = static_cast<const std::uint8_t*>(g->pixels) + y * g->pitch;
    const auto* cr = static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch;
    for (int x = 0; x < g->w; ++x) leaks += gr[x * 4 + 3] == 255 && cr[x * 4 + 3] < 255;
  }
  EXPECT_EQ(leaks, 0);
}

// Ice forms from a film of frost into a solid block (the animation rests on
// its last frame), and breaking opens it up until the last frame shatters.
TEST(Assetgen, IceThickensAsItFormsAndOpensAsItBreaks) {
  const art::Catalogue catalogue;
  const Loaded ice = load(catalogue, "ice");
  const Loaded breaking = load(catalogue, "iceBreaking");
  ASSERT_TRUE(ice.pixels && breaking.pixels);
  for (int f = 1; f < ice.entry->info.frames; ++f)
    EXPECT_GT(coverageOf(ice.pixels.get(), ice.entry->info, f).meanAlpha,
              coverageOf(ice.pixels.get(), ice.entry->info, f - 1).meanAlpha)
        << "ice frame " << f;
  const int last = breaking.entry->info.frames - 1;
  EXPECT_LT(coverageOf(breaking.pixels.get(), breaking.entry->info, last).meanAlpha,
            0.9 * coverageOf(breaking.pixels.get(), breaking.entry->info, 0).meanAlpha);
}
