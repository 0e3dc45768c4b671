// Tries, game over, the remaining-tries number and the tap animation.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "scoring/score_counter.h"

using testing_support::Level;

namespace {

const rt::DrawText* triesText(Level& l) {
  for (const rt::DrawCommand& c : l.drawn().commands())
    if (c.type == rt::DrawCommand::Type::kText && l.drawn().text(c).font == "main_font_55")
      return &l.drawn().text(c);
  return nullptr;
}

}  // namespace

TEST(Tries, TheLastTryOpensTheGameOverMenu20FramesLater) {
  Level level("level11");
  level.frames(3);
  level.g().tries = 19;
  level.tapCircle(1);  // the twentieth try
  EXPECT_EQ(level.g().tries, 20);
  EXPECT_EQ(level.g().gameOver, game::GameOver::kPending);
  const rt::DrawText* shown = triesText(level);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text, "0");
  level.frames(19);
  EXPECT_FALSE(level.world().exists(level.game().kinds.gameOverMenu));
  level.frame();
  const rt::Entity* menu = level.world().first(level.game().kinds.gameOverMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->depth, -9998);
  EXPECT_EQ(level.g().gamePaused, game::Paused::kBusy);
  EXPECT_EQ(level.g().tries, 0);
  EXPECT_EQ(level.soundCount("snd_gameOver"), 1);
}

TEST(Tries, TheLastTrySavedByACompletion) {
  Level level("level11");
  level.frames(3);
  for (int k = 2; k <= 6; ++k) level.place(4, k);
  level.setPiece(game::Piece{0});
  level.g().tries = 19;
  level.tapCircle(4);
  level.frames(40);
  EXPECT_FALSE(level.world().exists(level.game().kinds.gameOverMenu));
  EXPECT_EQ(level.g().gameOver, game::GameOver::kNone);
  EXPECT_EQ(level.g().tries, 0);
  EXPECT_EQ(triesText(level)->text, "20");
}

// With no try left a circle refuses the tap, however well the next piece
// would fit: it sends nothing, costs nothing and, like a tap beside the
// circles, does not put the game-over menu off; it comes 20 frames after the
// last try. A try bought back and used starts the 20 frames again.
TEST(Tries, WithNoTryLeftACircleTapIsRefused) {
  const auto lastTryUsed = [](Level& level) {
    level.frames(3);
    level.g().tries = 18;
    level.tapCircle(2);  // the last of world 2's nineteen
    level.frames(14);    // landed, and the next piece waits on the main circle
  };
  Level level("level21");
  lastTryUsed(level);
  level.setPiece(game::Piece{0});
  for (int k = 2; k <= 6; ++k) level.place(4, k);
  level.tapCircle(4);  // its part 1 would complete circle 4
  EXPECT_EQ(level.g().tries, 19);
  EXPECT_EQ(level.g().partMovement[1], 0);
  level.frames(3);
  level.tap(360, 1220);  // beside every circle and button
  EXPECT_FALSE(level.world().exists(level.game().kinds.gameOverMenu));
  level.frame();
  EXPECT_TRUE(level.world().exists(level.game().kinds.gameOverMenu));
  level.frames(40);
  EXPECT_EQ(level.placedOn(4), 5) << "nothing flew";
  EXPECT_EQ(level.g().scoreCount, 0) << "no completion behind the menu";

  Level bought("level21");
  lastTryUsed(bought);
  --bought.g().tries;  // as an extra try leaves it
  bought.tapCircle(3);
  EXPECT_EQ(bought.g().tries, 19);
  bought.tapCircle(5);
  EXPECT_EQ(bought.g().tries, 19) << "and then none again";
  bought.frames(18);
  EXPECT_FALSE(bought.world().exists(bought.game().kinds.gameOverMenu));
  bought.frame();
  EXPECT_TRUE(bought.world().exists(bought.game().kinds.gameOverMenu));
}

TEST(Tries, LimitsByWorldAndTheNumbersLook) {
  const struct {
    const char* scene;
    int limit;
  } kCases[] = {{"level13", 20}, {"level22", 19}, {"level34", 18}};
  for (const auto& c : kCases) {
    Level level(c.scene);
    level.frames(3);
    EXPECT_EQ(level.g().tryNumber, c.limit);
    const rt::DrawText* t = triesText(level);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, std::to_string(c.limit));
    EXPECT_EQ(t->style.top, (rt::Color{123, 193, 244}));
    EXPECT_DOUBLE_EQ(t->style.alpha, 0.7);
  }
}

TEST(TapAnimation, RefusedTapsStillShrinkAndLight) {
  Level level("level11");
  level.frames(3);
  level.g().gamePaused = game::Paused::kMenuOpen;
  level.tapCircle(3);
  EXPECT_NEAR(level.circle(3).scaleX, 0.9, 1e-9);
  EXPECT_EQ(level.world().count(level.game().kinds.lightEffect), 1);
  level.frames(5);
  EXPECT_NEAR(level.circle(3).scaleX, 1.0, 1e-9);
}

TEST(TapAnimation, LightGrowsForTenFramesThenGoes) {
  Level level("level11");
  level.frames(3);
  level.tapCircle(5);
  const rt::Entity* light = level.world().first(level.game().kinds.lightEffect);
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->x, 130);
  EXPECT_EQ(light->depth, 10);
  level.tapCircle(5);  // a second tap makes no second light
  EXPECT_EQ(level.world().count(level.game().kinds.lightEffect), 1);
  // Made in the first tap's frame, it is gone 11 frames later: timer 1 one
  // frame on, then timer 2 ten frames after that.
  int frames = 1;
  while (level.world().exists(level.game().kinds.lightEffect) && frames < 30) {
    level.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 11);
}

TEST(TapAnimation, OverlappingTapsOnTwoCirclesBothSpringBack) {
  Level level("level11");
  level.frames(3);
  level.tapCircle(2);
  level.frames(2);
  level.tapCircle(6);
  level.frame();
  level.tapCircle(6);
  EXPECT_NEAR(level.circle(2).scaleX, 0.9, 1e-9);
  EXPECT_NEAR(level.circle(6).scaleX, 0.9, 1e-9);
  level.frames(10);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_NEAR(level.circle(n).scaleX, 1.0, 1e-9) << n;
    EXPECT_NEAR(level.circle(n).scaleY, 1.0, 1e-9) << n;
  }
}
