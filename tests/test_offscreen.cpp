// The SDL drawing checked pixel by pixel on the offscreen canvas (scale 1,
// software renderer, no display needed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/png_file.h"
#include "runtime/viewport.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";  // as the asset folder holds it

// An image file at twice its catalogue size, filled by `colour(x, y)` in
// file pixels.
template <class F>
void writeImage(const std::filesystem::path& path, int w, int h, F colour) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = colour(x, y);
  ASSERT_TRUE(rt::sdl::writePng(path.string(), w, h, px));
}

struct Rgb {
  int r, g, b;
};

class OffscreenTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("sweet_offscreen_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "images");
    // 20 x 10: red left half, blue right half.
    writeImage(dir_ / "images" / "halves.png", 40, 20,
               [](int x, int) { return x < 20 ? kRed : kBlue; });
    // Three 10 x 10 frames: red, green, blue.
    writeImage(dir_ / "images" / "strip.png", 60, 20, [](int x, int) {
      const std::uint32_t c[] = {kRed, kGreen, kBlue};
      return c[x / 20];
    });
    std::filesystem::create_directories(dir_ / "fonts");
    std::filesystem::copy_file(std::filesystem::path(SWEET_TEST_ASSET_DIR) / kFontFile,
                               dir_ / kFontFile);
    assets_.dir = dir_.string();
    assets_.fonts = {{"label", kFontFile, 40}};
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  Rgb at(int x, int y) const {
    const std::uint32_t p = pixels_.at(static_cast<std::size_t>(y) * width_ + x);
    return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
            static_cast<int>(p & 255)};
  }
  void expectColour(int x, int y, Rgb want) const {
    const Rgb got = at(x, y);
    EXPECT_NEAR(got.r, want.r, 3) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, 3) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, 3) << "at " << x << "," << y;
  }
  // Onto the canvas alone, or onto a screen of that size around it.
  void render(const rt::DrawList& list, int width = rt::kCanvasWidth,
              int height = rt::kCanvasHeight) {
    rt::sdl::Offscreen off(assets_, width, height);
    ASSERT_TRUE(off.ok());
    pixels_ = off.render(list);
    width_ = width;
    ASSERT_EQ(pixels_.size(), static_cast<std::size_t>(width) * height);
  }

  rt::sdl::Platform platform_;
  std::filesystem::path dir_;
  rt::sdl::AssetSources assets_;
  std::vector<std::uint32_t> pixels_;
  int width_ = rt::kCanvasWidth;
};

const Rgb kNone{0, 0, 0}, kR{255, 0, 0}, kG{0, 255, 0}, kB{0, 0, 255};

TEST_F(OffscreenTest, ImagesLandAtTheirOriginScaledFlippedAndFaded) {
  const rt::ImageInfo halves{"halves", 20, 10, 0, 0, {}, 1, {}, false};
  const rt::ImageInfo centred{"halves", 20, 10, 10, 5, {}, 1, {}, false};
  rt::DrawList list;
  list.drawImage(halves, {.x = 100, .y = 100});                // 100..120 x 100..110
  list.drawImage(halves, {.x = 300, .y = 100, .scaleX = -1});  // mirrored: 280..300, blue first
  list.drawImage(centred, {.x = 500, .y = 100, .scaleX = 2, .scaleY = 3});  // 480..520 x 85..115
  list.drawImage(halves, {.x = 100, .y = 300, .alpha = 0.5});               // half faded over black
  list.drawImage(halves, {.x = 200, .y = 300, .scaleY = -1});               // upside down: 290..300
  render(list);

  expectColour(105, 105, kR);
  expectColour(115, 105, kB);
  expectColour(98, 105, kNone);
  expectColour(122, 105, kNone);
  expectColour(105, 112, kNone);

  expectColour(285, 105, kB);
  expectColour(295, 105, kR);
  expectColour(302, 105, kNone);

  expectColour(485, 87, kR);
  expectColour(515, 113, kB);
  expectColour(478, 100, kNone);
  expectColour(500, 83, kNone);

  expectColour(105, 305, {128, 0, 0});

  expectColour(205, 295, kR);
  expectColour(205, 302, kNone);
}

TEST_F(OffscreenTest, StripFramesAndPartsComeFromTheRightPlace) {
  const rt::ImageInfo strip{"strip", 10, 10, 0, 0, {}, 3, {}, false};
  const rt::ImageInfo halves{"halves", 20, 10, 0, 0, {}, 1, {}, false};
  rt::DrawList list;
  list.drawImage(strip, {.x = 100, .y = 100, .frame = 1});
  list.drawImage(strip, {.x = 120, .y = 100, .frame = 5});            // frame numbers wrap: 2
  list.drawImage(strip, {.x = 140, .y = 100, .frame = -1});           // and backwards: 2
  list.drawImagePart(halves, {12, 2, 6, 6}, {.x = 200, .y = 200});    // blue, 6 x 6 at 200,200
  list.drawImagePart(halves, {-4, 0, 10, 10}, {.x = 300, .y = 200});  // only 0..6 exists: at 304
  list.drawImagePart(strip, {0, 0, 5, 5},
                     {.x = 400, .y = 200, .frame = 2});  // from the third frame
  render(list);

  expectColour(105, 105, kG);
  expectColour(125, 105, kB);
  expectColour(145, 105, kB);

  expectColour(203, 203, kB);
  expectColour(207, 203, kNone);
  expectColour(203, 207, kNone);

  expectColour(302, 205, kNone);
  expectColour(306, 205, kR);
  expectColour(311, 205, kNone);

  expectColour(402, 202, kB);
  expectColour(406, 202, kNone);
}

TEST_F(OffscreenTest, ArtOffTheCanvasAndMissingFilesDrawNothing) {
  const rt::ImageInfo halves{"halves", 20, 10, 0, 0, {}, 1, {}, false};
  const rt::ImageInfo missing{"no_such_picture", 20, 10, 0, 0, {}, 1, {}, false};
  rt::DrawList list;
  list.drawImage(missing, {.x = 100, .y = 100});
  list.drawImage(halves, {.x = 715, .y = 1275});  // only a corner shows
  list.drawText("no_such_font", "hello", 360, 640, {});
  render(list);
  expectColour(105, 105, kNone);
  expectColour(360, 640, kNone);
  expectColour(718, 1278, kR);
}

TEST_F(OffscreenTest, TextIsCentredOnItsPointAndBlendsTopToBottom) {
  rt::TextStyle style;
  style.top = {255, 0, 0};
  style.bottom = {0, 0, 255};
  rt::DrawList list;
  list.drawText("label", "HOME", 360, 640, style);
  render(list);

  int left = rt::kCanvasWidth, right = -1, top = rt::kCanvasHeight, bottom = -1;
  for (int y = 0; y < rt::kCanvasHeight; ++y)
    for (int x = 0; x < rt::kCanvasWidth; ++x) {
      const Rgb c = at(x, y);
      if (c.r + c.g + c.b < 60) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  ASSERT_GE(right, left) << "no text drawn";
  EXPECT_NEAR((left + right) / 2.0, 360, 3);
  EXPECT_NEAR((top + bottom) / 2.0, 640, 6);  // capitals sit a little high in the line
  EXPECT_GT(bottom - top, 20);
  // The upper strokes are reddish, the lower ones bluish.
  auto colourAcross = [&](int y) {
    Rgb sum{0, 0, 0};
    for (int x = left; x <= right; ++x) {
      const Rgb c = at(x, y);
      sum.r += c.r;
      sum.b += c.b;
    }
    return sum;
  };
  const Rgb high = colourAcross(top + 2), low = colourAcross(bottom - 2);
  EXPECT_GT(high.r, high.b);
  EXPECT_GT(low.b, low.r);
}

// An outline grows round the strokes on every side, so the text stays
// centred where it was; the strokes keep their own colour over it.
TEST_F(OffscreenTest, AnOutlineRingsTheStrokesWithoutMovingThem) {
  struct Box {
    int left = rt::kCanvasWidth, right = -1, top = rt::kCanvasHeight, bottom = -1;
  };
  const auto inkBox = [&] {
    Box b;
    for (int y = 0; y < rt::kCanvasHeight; ++y)
      for (int x = 0; x < rt::kCanvasWidth; ++x) {
        const Rgb c = at(x, y);
        if (c.r + c.g + c.b < 60) continue;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
    return b;
  };
  rt::TextStyle plain;
  rt::DrawList bare;
  bare.drawText("label", "HOME", 360, 640, plain);
  render(bare);
  const Box strokes = inkBox();
  const std::vector<std::uint32_t> strokePixels = pixels_;

  rt::TextStyle ringed = plain;
  ringed.outline = 3;
  ringed.outlineColor = {255, 0, 0};
  rt::DrawList list;
  list.drawText("label", "HOME", 360, 640, ringed);
  render(list);
  const Box all = inkBox();
  ASSERT_GE(strokes.right, strokes.left) << "no text drawn";
  for (int grown : {strokes.left - all.left, all.right - strokes.right, strokes.top - all.top,
                    all.bottom - strokes.bottom}) {
    EXPECT_GE(grown, 2);
    EXPECT_LE(grown, 4);
  }
  // Wherever the bare text was solid white it still is; right beside it the
  // outline is red.
  int white = 0, red = 0, solid = 0;
  for (int y = strokes.top; y <= strokes.bottom; ++y)
    for (int x = strokes.left; x <= strokes.right; ++x) {
      const std::uint32_t bareAt =
          strokePixels.at(static_cast<std::size_t>(y) * rt::kCanvasWidth + x);
      const Rgb c = at(x, y);
      if ((bareAt & 0xFFFFFF) == 0xFFFFFF) {
        ++solid;
        white += c.r > 250 && c.g > 250 && c.b > 250;
      } else if ((bareAt & 0xFFFFFF) == 0) {
        red += c.r > 200 && c.g < 30 && c.b < 30;
      }
    }
  EXPECT_GT(solid, 100);
  EXPECT_EQ(white, solid);
  EXPECT_GT(red, solid / 4);
}

TEST_F(OffscreenTest, SavesTheCanvasAsAPng) {
  rt::sdl::Offscreen off(assets_);
  const std::filesystem::path out = dir_ / "shot.png";
  ASSERT_TRUE(off.savePng(rt::DrawList{}, out.string()));
  EXPECT_GT(std::filesystem::file_size(out), 0u);
  EXPECT_FALSE(off.savePng(rt::DrawList{}, (dir_ / "no_dir" / "shot.png").string()));
}

}  // namespace

// A backdrop whose surround is a shade red in its upper rows and blue in its
// lower ones, under a pattern tile of 100 canvas pixels whose top-left
// quarter is white; the backdrop itself is green.
class SurroundTest : public OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    writeImage(dir_ / "images" / "back.png", 8, 8, [](int, int) { return kGreen; });
    writeImage(dir_ / "images" / "backShade.png", 2, 4,
               [](int, int y) { return y < 2 ? kRed : kBlue; });
    writeImage(dir_ / "images" / "dots.png", 2, 2,
               [](int x, int y) { return x + y == 0 ? 0xFFFFFFFF : 0x00FFFFFFu; });
    writeImage(dir_ / "images" / "banner.png", 4, 4, [](int, int) { return 0xFFFFFF00; });
  }
  rt::ImageInfo back_{"back", 720, 1280, 0, 0, {}, 1, {"backShade", "dots", 100}, false};
  rt::ImageInfo banner_{"banner", 720, 110, 0, 0, {}, 1, {}, true};
  rt::ImageInfo plain_{"back", 720, 1280, 0, 0, {}, 1, {}, false};
  rt::ImageInfo halvesWide_{"halves", 900, 1400, 0, 0, {}, 1, {}, false};
};

const Rgb kWhite{255, 255, 255}, kYellow{255, 255, 0}, kBar{12, 10, 18};

TEST_F(SurroundTest, APhoneScreenIsFilledAboveAndBelowTheCanvas) {
  // 360 x 800: the canvas at half size from y 80 to 720; tiles of 50 pixels
  // from its top-left corner, whose top-left quarters are white.
  rt::DrawList list;
  list.drawImage(back_, {});
  list.drawImage(banner_, {.x = 0, .y = 1170});
  render(list, 360, 800);
  expectColour(180, 400, kG);       // the canvas shows the backdrop only
  expectColour(37, 67, kR);         // above: the shade's first row goes on
  expectColour(12, 42, kWhite);     // with the pattern over it
  expectColour(37, 5, kR);          // up to the screen's edge
  expectColour(180, 700, kG);       // the banner has left the canvas...
  expectColour(180, 790, kYellow);  // ...for the bottom of the screen
  expectColour(37, 730, kB);        // beside it the shade's last row goes on
}

TEST_F(SurroundTest, ADesktopScreenIsFilledBesideTheCanvas) {
  // 800 x 400: the canvas at 0.3125 from x 287 to 512; tiles of 31.25, at
  // whose bottom-right quarters' middles no white is filtered in.
  rt::DrawList list;
  list.drawImage(back_, {});
  list.drawImage(banner_, {.x = 0, .y = 1170});
  render(list, 800, 400);
  expectColour(400, 100, kG);
  expectColour(279, 148, kR);  // the shade's rows beside the backdrop's
  expectColour(279, 367, kB);
  expectColour(529, 148, kR);
  expectColour(400, 395, kYellow);  // no room below: the banner stays on the canvas
  expectColour(623, 367, kB);       // and never leaves it sideways
}

TEST_F(SurroundTest, WithoutASurroundTheScreenAroundTheCanvasStaysBare) {
  rt::DrawList list;
  list.drawImage(plain_, {});
  list.drawImage(halvesWide_, {.x = -100, .y = 1000});  // hangs off the canvas
  render(list, 360, 800);
  expectColour(180, 400, kG);
  expectColour(180, 40, kBar);
  expectColour(5, 760, kBar);
}
