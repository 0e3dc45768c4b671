// The picture sets of the asset folder: a screen that shows the canvas at or
// below its own size draws the canvas-size set, a larger one the dense set;
// a window resized across that line changes sets, and a picture covers the
// same part of the canvas from either. The build writes both sets whole.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/asset_files.h"
#include "art/catalogue.h"
#include "runtime/draw_list.h"
#include "runtime/sdl/image_sets.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/png_file.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/viewport.h"

namespace {

namespace fs = std::filesystem;
using rt::ImageSet;
using rt::sdl::pickImageSet;

const std::vector<ImageSet> kWindow = {{"images", 2}, {"images-1x", 1}};

TEST(ImageSets, TheLeastDenseSetThatCoversTheShownSizeIsPicked) {
  struct Case {
    const char* screen;
    std::vector<ImageSet> sets;
    double scale;
    int want;
  };
  const std::vector<ImageSet> reversed = {{"images-1x", 1}, {"images", 2}};
  const Case cases[] = {
      {"a 450x800 window", kWindow, 450.0 / 720, 1},
      {"a window exactly the canvas's size", kWindow, 1.0, 1},
      {"a hair over it, within the tolerance", kWindow, 1.000001, 1},
      {"a 1080x1920 phone", kWindow, 1.5, 0},
      {"a phone at twice the canvas", kWindow, 2.0, 0},
      {"a tablet past every set: the densest", kWindow, 3.2, 0},
      {"the order of the sets does not matter", reversed, 450.0 / 720, 0},
      {"nor when dense", reversed, 1.5, 1},
      {"a page's single set serves every screen", {{"images", 1}}, 3.0, 0},
      {"no sets at all", {}, 1.0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(pickImageSet(c.sets, c.scale), c.want) << c.screen;
}

// The same picture in two sets, each filled with its own colour, drawn on
// an output of any size as a window's renderer would.
class ShownSize : public testing::Test {
 protected:
  static constexpr std::uint32_t kCanvasSize = 0xFFFF0000;  // red: the canvas-size set
  static constexpr std::uint32_t kDense = 0xFF0000FF;       // blue: the dense set

  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sweet_image_sets_" + std::to_string(::getpid()));
    for (const ImageSet& set : kWindow) {
      fs::create_directories(dir_ / set.folder);
      const int w = 20 * set.scale, h = 10 * set.scale;
      const std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h,
                                          set.scale == 1 ? kCanvasSize : kDense);
      ASSERT_TRUE(rt::sdl::writePng((dir_ / set.folder / "tile.png").string(), w, h, px));
    }
    sources_.dir = dir_.string();
    sources_.images = kWindow;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The tile drawn at canvas (100, 100) with the canvas fitted to a w x h
  // output: the output pixels just inside and just outside its far edge.
  struct Shown {
    std::uint32_t inside, outside;
    std::string folder;
  };
  Shown show(rt::sdl::SdlRenderer& renderer, SDL_Surface* surface, int w, int h) {
    const rt::Viewport vp = rt::fitCanvas(w, h);
    renderer.setViewport(vp);
    rt::DrawList list;
    list.drawImage(tile_, {.x = 100, .y = 100});
    renderer.renderFrame(list);
    const auto at = [&](double x, double y) {
      const int px = static_cast<int>(vp.offsetX + x * vp.scale);
      const int py = static_cast<int>(vp.offsetY + y * vp.scale);
      return static_cast<const std::uint32_t*>(surface->pixels)[py * surface->pitch / 4 + px];
    };
    // The tile spans canvas 100..120 x 100..110 whichever set it came from.
    return {at(118, 108), at(123, 108), renderer.imageFolder()};
  }

  rt::sdl::Platform platform_;
  fs::path dir_;
  rt::sdl::AssetSources sources_;
  const rt::ImageInfo tile_{"tile", 20, 10, 0, 0, {}, 1, {}, false};
};

TEST_F(ShownSize, AWindowResizedAcrossTheCanvasSizeDrawsFromTheOtherSet) {
  struct Step {
    int w, h;
    std::uint32_t want;
    const char* folder;
  };
  // One renderer whose output changes size, as a resized window's does; a
  // minimised window (no area) keeps the set it had.
  const Step steps[] = {{450, 800, kCanvasSize, "images-1x"}, {720, 1280, kCanvasSize, "images-1x"},
                        {1080, 1920, kDense, "images"},       {0, 0, kDense, "images"},
                        {1080, 1920, kDense, "images"},       {450, 800, kCanvasSize, "images-1x"}};
  rt::sdl::Handle<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(surface);
  rt::sdl::Handle<SDL_Renderer> target(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(target);
  rt::sdl::SdlRenderer renderer(target.get(), sources_);
  for (const Step& s : steps) {
    if (s.w == 0) {
      renderer.setViewport(rt::fitCanvas(0, 0));
      EXPECT_EQ(renderer.imageFolder(), s.folder) << "minimised";
      continue;
    }
    const Shown shown = show(renderer, surface.get(), s.w, s.h);
    EXPECT_EQ(shown.folder, s.folder) << s.w << "x" << s.h;
    EXPECT_EQ(shown.inside, s.want) << s.w << "x" << s.h;
    EXPECT_NE(shown.outside, kCanvasSize) << s.w << "x" << s.h << ": drawn at its catalogue size";
    EXPECT_NE(shown.outside, kDense) << s.w << "x" << s.h << ": drawn at its catalogue size";
  }
}

// Width and height from a PNG file's header.
bool pngSize(const fs::path& path, std::uint32_t& w, std::uint32_t& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  const auto word = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
           std::uint32_t{header[at + 2]} << 8 | header[at + 3];
  };
  w = word(16);
  h = word(20);
  return true;
}

TEST(ImageSets, TheBuildWritesEveryPictureOfEachSetAtItsScale) {
  const fs::path built = SWEET_TEST_ASSET_DIR;
  const art::Catalogue catalogue;
  for (const rt::ImageSet& set : art::windowImageSets()) {
    int wrong = 0;
    for (const art::Entry& e : catalogue.entries()) {
      const fs::path file = built / set.folder / (e.info.name + ".png");
      std::uint32_t w = 0, h = 0;
      ASSERT_TRUE(pngSize(file, w, h)) << file;
      const int frames = std::max(1, e.info.frames);
      const bool right = w == static_cast<std::uint32_t>(e.info.width * frames * set.scale) &&
                         h == static_cast<std::uint32_t>(e.info.height * set.scale);
      if (!right && ++wrong <= 3) ADD_FAILURE() << file << " is " << w << "x" << h;
    }
  }
}

}  // namespace
