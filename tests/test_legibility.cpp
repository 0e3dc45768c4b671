// What the player must read over the art, measured on frames drawn with the
// generated pictures and the game's fonts: the remaining-tries number over
// every piece of every level, and the level label and the score over each
// world's top bar. A text reads when its strokes stand out from what lies
// right round them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "art/catalogue.h"
#include "game/layout.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/platform.h"
#include "scoring/game_over.h"
#include "shell/end_menus.h"

using testing_support::Level;

namespace {

constexpr int kW = rt::kCanvasWidth, kH = rt::kCanvasHeight;

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an 0xAARRGGBB pixel of the opaque canvas.
double luminance(std::uint32_t p) {
  return 0.2126 * linear(p >> 16 & 255) + 0.7152 * linear(p >> 8 & 255) + 0.0722 * linear(p & 255);
}

class Legibility : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform_ = std::make_unique<rt::sdl::Platform>();
    rt::sdl::AssetSources sources{SWEET_TEST_ASSET_DIR, {}};
    for (const art::FontInfo& f : art::fonts()) sources.fonts.push_back({f.name, f.file, f.size});
    offscreen_ = std::make_unique<rt::sdl::Offscreen>(sources);
  }
  static void TearDownTestSuite() {
    offscreen_.reset();
    platform_.reset();
  }

  // The last text drawn in `font` in the level's last frame.
  static const rt::DrawCommand* textIn(const Level& level, const std::string& font) {
    const rt::DrawCommand* found = nullptr;
    for (const rt::DrawCommand& c : level.drawn().commands())
      if (c.type == rt::DrawCommand::Type::kText && level.drawn().text(c).font == font) found = &c;
    return found;
  }

  // The last text drawn that starts with `words` in the level's last frame.
  static const rt::DrawCommand* textSaying(const Level& level, const std::string& words) {
    const rt::DrawCommand* found = nullptr;
    for (const rt::DrawCommand& c : level.drawn().commands())
      if (c.type == rt::DrawCommand::Type::kText && level.drawn().text(c).text.starts_with(words))
        found = &c;
    return found;
  }

  // The contrast ratio (1 to 21) between the text's strokes and the ring of
  // pixels up to three pixels round them, in the frame as drawn. The strokes
  // are found by drawing the same text alone, white and opaque, on black.
  static double contrastOf(const rt::DrawList& frame, const rt::DrawCommand& text) {
    const rt::DrawText& t = frame.text(text);
    rt::TextStyle plain;
    plain.lineSpacing = t.style.lineSpacing;
    plain.wrapWidth = t.style.wrapWidth;
    rt::DrawList alone;
    alone.drawText(t.font, t.text, text.x, text.y, plain);
    // The same text at the same place, piece after piece: drawn alone once.
    static rt::DrawList lastAlone;
    static std::vector<std::uint32_t> mask;
    if (!(alone == lastAlone) || mask.empty()) {
      mask = offscreen_->render(alone);
      lastAlone = alone;
    }
    const std::vector<std::uint32_t> shown = offscreen_->render(frame);
    EXPECT_EQ(mask.size(), shown.size());
    if (mask.size() != shown.size() || mask.empty()) return 0;

    const auto cover = [&](int x, int y) {
      return mask[static_cast<std::size_t>(y) * kW + x] >> 8 & 255;
    };
    int left = kW, right = -1, top = kH, bottom = -1;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (cover(x, y) > 8) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    double strokes = 0, round = 0;
    int nStrokes = 0, nRound = 0;
    for (int y = std::max(3, top - 4); y <= std::min(kH - 4, bottom + 4); ++y)
      for (int x = std::max(3, left - 4); x <= std::min(kW - 4, right + 4); ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kW + x;
        if (cover(x, y) >= 230) {
          strokes += luminance(shown[i]);
          ++nStrokes;
          continue;
        }
        if (cover(x, y) > 8) continue;  // the strokes' soft edge belongs to neither
        bool near = false;
        for (int dy = -3; dy <= 3 && !near; ++dy)
          for (int dx = -3; dx <= 3 && !near; ++dx) near = cover(x + dx, y + dy) >= 230;
        if (!near) continue;
        round += luminance(shown[i]);
        ++nRound;
      }
    EXPECT_GT(nStrokes, 30) << "no strokes of '" << t.text << "' found";
    if (nStrokes == 0 || nRound == 0) return 0;
    const double a = strokes / nStrokes, b = round / nRound;
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
  }

  // The remaining-tries number over each piece the level's world deals,
  // the piece put on the main circle one after another. Large text (55 px)
  // wants a contrast of at least 3 to 1.
  static void expectTriesNumberReadsOverEveryPiece(Level& level, const std::string& scene);

  static std::unique_ptr<rt::sdl::Platform> platform_;
  static std::unique_ptr<rt::sdl::Offscreen> offscreen_;
};

std::unique_ptr<rt::sdl::Platform> Legibility::platform_;
std::unique_ptr<rt::sdl::Offscreen> Legibility::offscreen_;

const char* kLevels[] = {"level11", "level12", "level13", "level14", "level15",
                         "level21", "level22", "level23", "level24", "level25",
                         "level31", "level32", "level33", "level34", "level35"};

// Singles 0..5 and the bonus donut in every world, pairs and triples in the
// third: most of them lie under the number, 43 px above the main circle's
// centre.
std::vector<int> pieceCodes(const std::string& scene) {
  std::vector<int> codes = {0, 1, 2, 3, 4, 5, 6};
  if (scene[5] == '3')
    codes.insert(codes.end(), {12, 23, 34, 45, 56, 61, 123, 234, 345, 456, 561, 612});
  return codes;
}

// The board once the opening clouds have gone.
constexpr int kSettled = 90;

}  // namespace

void Legibility::expectTriesNumberReadsOverEveryPiece(Level& level, const std::string& scene) {
  for (int code : pieceCodes(scene)) {
    level.setPiece(game::Piece{code});
    level.frame();
    const rt::DrawCommand* number = textIn(level, "main_font_55");
    ASSERT_NE(number, nullptr) << scene;
    EXPECT_GE(contrastOf(level.drawn(), *number), 3.0) << scene << ", piece " << code;
  }
}

TEST_F(Legibility, TheTriesNumberReadsOverEveryPieceOfEveryLevel) {
  ASSERT_TRUE(offscreen_->ok());
  for (const char* scene : kLevels) {
    Level level(scene);
    level.frames(kSettled);
    expectTriesNumberReadsOverEveryPiece(level, scene);
  }
}

// After an extra try the number shows in its blue-to-magenta highlight.
TEST_F(Legibility, TheHighlightedTriesNumberReadsOverThePieces) {
  ASSERT_TRUE(offscreen_->ok());
  for (const char* scene : {"level11", "level23", "level35"}) {
    Level level(scene);
    level.frames(kSettled);
    game::Game& game = level.game();
    game.world.forEach(game.kinds.tapCountController, [](rt::Entity& e) { e.destroy(); });
    game.world.create<game::TapCountController>(game::kAwayX, game::kAwayY, game::Depth::kFront,
                                                game, game.kinds.tapCountController1);
    expectTriesNumberReadsOverEveryPiece(level, scene);
  }
}

// White text on the top bar: the 22 px label and the goal under the score
// want 4.5 to 1, the 40 px score 3 to 1, with the widest score a level shows.
TEST_F(Legibility, TheLevelLabelTheScoreAndTheGoalReadOnEveryTopBar) {
  ASSERT_TRUE(offscreen_->ok());
  for (const char* scene : kLevels) {
    Level level(scene);
    level.frames(kSettled);
    for (double score : {0.0, 158.0}) {
      level.g().scoreCount = score;
      level.frame();
      const rt::DrawCommand* label = textSaying(level, "LEVEL ");
      const rt::DrawCommand* goal = textSaying(level, "GOAL ");
      const rt::DrawCommand* shown = textIn(level, "main_font");
      ASSERT_TRUE(label && goal && shown) << scene;
      EXPECT_GE(contrastOf(level.drawn(), *label), 4.5) << scene << " label";
      EXPECT_GE(contrastOf(level.drawn(), *goal), 4.5) << scene << " goal";
      EXPECT_GE(contrastOf(level.drawn(), *shown), 3.0) << scene << " score " << score;
    }
  }
}

// The result on an end menu's panel, with the widest score and goal.
TEST_F(Legibility, TheEndMenusResultReadsOnThePanel) {
  ASSERT_TRUE(offscreen_->ok());
  for (const char* scene : {"level11", "level25", "level35"}) {
    for (const bool won : {false, true}) {
      testing_support::TempDir dir;  // a finished level keeps its progress
      testing_support::App level(scene, dir.path());
      level.frames(kSettled);
      level.g().scoreCount = 158;
      game::Game& game = level.game();
      if (won)
        game.world.create<game::LevelCompletedMenu>(game::kAwayX, game::kAwayY,
                                                    game::Depth::kEndMenus, game);
      else
        game.world.create<game::GameOverMenu>(game::kAwayX, game::kAwayY, game::Depth::kEndMenus,
                                              game);
      level.frame();
      const rt::DrawCommand* result = textSaying(level, "SCORE ");
      ASSERT_NE(result, nullptr) << scene;
      EXPECT_GE(contrastOf(level.drawn(), *result), 4.5) << scene << (won ? " won" : " lost");
    }
  }
}
