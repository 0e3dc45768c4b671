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
#include <functional>
#include <memory>
#include <string>
#include <tuple>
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
    const bool golden = e.look == art::Look::kGoldenRing;
    if (e.look != art::Look::kPartSlice && !golden) continue;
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
    if (e.look != art::Look::kSprite) continue;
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

namespace {

// Where the game puts things over the backdrops and menus, in canvas pixels.
constexpr double kCanvasW = 720, kCanvasH = 1280;
constexpr double kMenuX = 360, kMenuY = 640;  // both end menus
constexpr double kShake = 5;                  // the rebound's camera shake, each way
constexpr double kBannerTop = 1170;           // the simulated banner fills the bottom 110 px
const double kBoostButtons[][2] = {{120, 1100}, {600, 1100}};

const std::uint8_t* pixelAt(const SDL_Surface* s, const rt::ImageInfo& info, double x, double y) {
  const int px = static_cast<int>((info.originX + x) * kScale);
  const int py = static_cast<int>((info.originY + y) * kScale);
  if (px < 0 || py < 0 || px >= s->w || py >= s->h) return nullptr;
  return static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
}

double lightness(const std::uint8_t* p) { return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]; }

// Sharp edges of a backdrop (a full-canvas picture) inside a region given in
// canvas pixels: a jar's rim, a crystal's outline. The wallpaper's own soft
// stripes, dots and tiles stay well under the step counted here.
int sharpEdges(const SDL_Surface* s, const std::function<bool(double, double)>& inside,
               bool acrossOnly) {
  constexpr int kStep = 40;
  int edges = 0;
  for (int py = 2; py < s->h - 2; ++py)
    for (int px = 2; px < s->w - 2; ++px) {
      if (!inside(px / double(kScale), py / double(kScale))) continue;
      const auto at = [&](int x, int y) {
        return lightness(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4);
      };
      const double across = std::abs(at(px + 2, py) - at(px - 2, py));
      const double down = std::abs(at(px, py + 2) - at(px, py - 2));
      edges += (acrossOnly ? across : std::max(across, down)) > kStep;
    }
  return edges;
}

}  // namespace

// Round the boost buttons the backdrop is plain wallpaper, so nothing peeks
// out behind them, and nothing stands across the banner's top edge, where
// the banner would cut it; the floor itself runs level under the banner.
TEST(Assetgen, BackdropsKeepClearRoundTheBoostButtonsAndAboveTheBanner) {
  const art::Catalogue catalogue;
  for (const char* name : {"levelBackground1", "levelBackground2", "levelBackground3"}) {
    const Loaded l = load(catalogue, name);
    ASSERT_TRUE(l.entry && l.pixels) << name;
    const auto roundButtons = [](double x, double y) {
      if (y > 1150) return false;  // the floor's edge
      for (const auto& b : kBoostButtons) {
        const double d = std::hypot(x - b[0], y - b[1]);
        if (d >= 58 && d <= 80) return true;
      }
      return false;
    };
    EXPECT_EQ(sharpEdges(l.pixels.get(), roundButtons, false), 0) << name << " round the buttons";
    const auto bannerEdge = [](double, double y) { return std::abs(y - kBannerTop) <= 4; };
    EXPECT_EQ(sharpEdges(l.pixels.get(), bannerEdge, true), 0) << name << " at the banner's edge";
  }
}

// An end menu or the pause menu stands at the middle of the canvas over the
// board: its picture reaches past every edge of the canvas, even on a shaking
// screen, with a dark veil that dims the board and still lets it show; the
// panel itself is solid.
TEST(Assetgen, MenusDimTheWholeBoardBehindThePanel) {
  const art::Catalogue catalogue;
  for (const char* name : {"gameOverMenu", "levelCompletedMenu", "inGameMenu"}) {
    const Loaded l = load(catalogue, name);
    ASSERT_TRUE(l.entry && l.pixels) << name;
    const rt::ImageInfo& info = l.entry->info;
    EXPECT_GE(info.originX, kMenuX + kShake) << name;
    EXPECT_GE(info.width - info.originX, kCanvasW - kMenuX + kShake) << name;
    EXPECT_GE(info.originY, kMenuY + kShake) << name;
    EXPECT_GE(info.height - info.originY, kCanvasH - kMenuY + kShake) << name;
    const double board[][2] = {{0, 0},      {kCanvasW - 1, 0}, {0, kCanvasH - 1},
                               {719, 1279}, {120, 1100},       {600, 1100},
                               {360, 80},   {360, 1000},       {84, 85}};
    for (const auto& p : board) {
      const std::uint8_t* px = pixelAt(l.pixels.get(), info, p[0] - kMenuX, p[1] - kMenuY);
      ASSERT_NE(px, nullptr) << name << " does not reach " << p[0] << "," << p[1];
      EXPECT_GE(px[3], 100) << name << " at " << p[0] << "," << p[1];
      EXPECT_LE(px[3], 200) << name << " at " << p[0] << "," << p[1];
      EXPECT_LT(lightness(px), 60) << name << " at " << p[0] << "," << p[1];
    }
    EXPECT_EQ(alphaAt(l.pixels.get(), info, 0, 0), 255) << name;
  }
}

// The game gives no rating, so the level-completed panel shows no gold
// stars: none of its pixels is the warm gold of the stars and the coin.
TEST(Assetgen, TheLevelCompletedPanelAwardsNoStars) {
  const art::Catalogue catalogue;
  const Loaded l = load(catalogue, "levelCompletedMenu");
  ASSERT_TRUE(l.entry && l.pixels);
  const SDL_Surface* s = l.pixels.get();
  int gold = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const std::uint8_t* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      gold += p[3] > 200 && p[0] > 225 && p[1] > 160 && p[1] < 225 && p[2] < 110;
    }
  EXPECT_EQ(gold, 0);
}

// The next-level button draws its own picture where the resume button's
// would stand: the same size, origin and box, with its own label.
TEST(Assetgen, TheNextLevelButtonHasItsOwnLabel) {
  const art::Catalogue catalogue;
  for (const char* held : {"", "Pressed"}) {
    const Loaded next = load(catalogue, std::string("inGameNextLevelButton") + held);
    const Loaded resume = load(catalogue, std::string("inGameResumeButton") + held);
    ASSERT_TRUE(next.pixels && resume.pixels) << held;
    const rt::ImageInfo &a = next.entry->info, &b = resume.entry->info;
    EXPECT_EQ(std::tie(a.width, a.height, a.originX, a.originY),
              std::tie(b.width, b.height, b.originX, b.originY));
    EXPECT_EQ(std::tie(a.box.left, a.box.top, a.box.right, a.box.bottom),
              std::tie(b.box.left, b.box.top, b.box.right, b.box.bottom));
    // The label stands on the pill right of the icon's socket.
    int differ = 0;
    for (double y = -20; y <= 16; y += 0.5)
      for (double x = 40; x <= 220; x += 0.5) {
        const std::uint8_t* p = pixelAt(next.pixels.get(), a, x, y);
        const std::uint8_t* q = pixelAt(resume.pixels.get(), b, x, y);
        differ += p && q && std::abs(lightness(p) - lightness(q)) > 60;
      }
    EXPECT_GT(differ, 500) << held;
  }
}
