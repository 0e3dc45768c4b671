// Pieces in flight: landing, rebound with its shake, pairs and triples.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "level_fixture.h"

using testing_support::Level;

namespace {

// Starts a level, waits for its first piece, then swaps it for a known one
// (a single part of kind 1 unless told).
void ready(Level& level, game::Piece code = game::singlePart(1)) {
  // The piece comes in frame 2 and frame 3 may still draw a new preview, so the swap waits until
  // the start-up draws are over.
  level.frames(3);
  level.setPiece(code);
}

}  // namespace

TEST(Flight, LandingFramesAndDistancesOfEveryCircle) {
  // Each row gives a circle, the frame that lands the piece and the gap left before that frame:
  // circle 1 lands in frame 13 from 15 away. Circles 2 and 6 share their numbers, as do 3 and 5.
  const struct {
    int circle;
    int frames;
    double left;
  } kCases[] = {{1, 13, 15},   {2, 10, 19.26}, {6, 10, 19.26},
                {3, 11, 5.18}, {5, 11, 5.18},  {4, 14, 10}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.circle);
    Level level("level11");
    ready(level);
    level.tapCircle(c.circle);
    int travelled = 0;
    double left = 0;
    while (level.placedOn(c.circle) == 0 && travelled < 40) {
      const rt::Entity* p = level.parts().at(0);
      // Measured before the frame runs, so the value that survives the loop is the gap from which
      // the piece landed.
      left = rt::distance(p->x, p->y, level.g().circleX[c.circle], level.g().circleY[c.circle]);
      level.frame();
      ++travelled;
    }
    EXPECT_EQ(travelled, c.frames);
    EXPECT_NEAR(left, c.left, 0.01);
    const rt::Entity* placed = level.world().first(level.game().kinds.partPassive[1]);
    ASSERT_NE(placed, nullptr);
    // The landed part must sit exactly on the centre, though the flying one was up to 19.26 short
    // of it a frame before.
    EXPECT_EQ(placed->x, level.g().circleX[c.circle]);
    EXPECT_EQ(placed->y, level.g().circleY[c.circle]);
    EXPECT_EQ(placed->depth, 40);
    EXPECT_EQ(level.circle(c.circle).countParts, 1);
  }
}

TEST(Flight, LandingAsksForTheNextPieceAndPreview) {
  Level level("level11");
  ready(level);
  const game::Piece announced = level.g().spawnedMini;
  level.tapCircle(2);
  level.frames(9);
  level.frame();  // lands: request 2
  EXPECT_EQ(level.g().randomNow, game::RandomNow::kMainPiece);
  level.frames(2);  // read, then the announced piece comes
  EXPECT_EQ(level.g().spawned, announced);
  EXPECT_EQ(level.parts().size(), 1u);
}

TEST(Flight, ReboundFromAPartOfTheSameKind) {
  Level level("level11");
  ready(level);
  level.place(4, 1);
  level.frame();
  // Drops the sounds started so far, so the count below covers the rebound alone.
  level.started().clear();
  level.tapCircle(4);
  // The tap itself costs the try; the same check after the loop shows that the rebound neither
  // adds one nor gives it back.
  EXPECT_EQ(level.g().tries, 1);
  bool shook = false;
  int frames = 0;
  // Out, back and rebuilt.
  while (frames < 60) {
    level.frame();
    ++frames;
    const rt::Point cam = level.world().camera;
    EXPECT_LE(std::fabs(cam.x), 5.0);
    EXPECT_LE(std::fabs(cam.y), 5.0);
    shook = shook || level.g().shake == game::Shake::kShaking;
    const auto parts = level.parts();
    // The piece is back once a single part stands at rest. The first five frames are left out so
    // that the start of the flight cannot pass for the return.
    if (parts.size() == 1 && parts[0]->speed == 0 && frames > 5) break;
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(level.circle(4).countParts, 1);
  EXPECT_EQ(level.g().tries, 1);
  EXPECT_EQ(level.soundCount("snd_wrongPart"), 1);
  const auto parts = level.parts();
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0]->kind(), level.game().kinds.part[1]);
  EXPECT_EQ(parts[0]->x, 360);
  EXPECT_EQ(parts[0]->y, 640);
  // The shake may outlast the return; after 16 more frames it must be over and the camera at
  // exactly 0, not merely near it.
  level.frames(16);
  EXPECT_EQ(level.g().shake, game::Shake::kStill);
  EXPECT_EQ(level.world().camera.x, 0);
  EXPECT_EQ(level.world().camera.y, 0);
}

TEST(Flight, ReboundDrawsOneNewPreview) {
  Level level("level11");
  ready(level);
  level.place(1, 1);
  level.frames(3);
  const auto preview = [&] {
    std::vector<int> ids;
    for (const auto& e : level.world().entities())
      if (e->active() && e->kindName().find("Mini") != std::string::npos) ids.push_back(e->id());
    return ids;
  };
  // Ids tell a redrawn preview from the old one even when both show the same code, so two ids mean
  // one redraw.
  std::set<int> shown;
  ASSERT_EQ(preview().size(), 1u);
  shown.insert(preview()[0]);
  level.tapCircle(1);
  for (int i = 0; i < 40; ++i) {
    level.frame();
    ASSERT_EQ(preview().size(), 1u);
    shown.insert(preview()[0]);
  }
  EXPECT_EQ(shown.size(), 2u) << "exactly one preview drawn after the rebound";
}

TEST(Flight, PairMeetingOneOccupiedKindReturnsWhole) {
  Level level("level31");
  // Code 12 is kinds 1 and 2. Circle 3 already holds kind 2, so kind 1, which would fit, must not
  // land alone.
  ready(level, game::Piece{12});
  level.place(3, 2);
  level.frame();
  level.tapCircle(3);
  level.frames(40);
  EXPECT_EQ(level.circle(3).countParts, 1);
  EXPECT_EQ(level.placedOn(3), 1);
  const auto parts = level.parts();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(level.g().spawned, game::Piece{12});
}

TEST(Flight, TripleOnAnEmptyCircleLandsThreeParts) {
  Level level("level31");
  ready(level, game::Piece{561});
  level.tapCircle(6);
  level.frames(12);
  EXPECT_EQ(level.circle(6).countParts, 3);
  EXPECT_EQ(level.placedOn(6), 3);
  for (int k : {5, 6, 1})
    EXPECT_NE(level.world().first(level.game().kinds.partPassive[k]), nullptr);
}

TEST(Flight, AcceptedTapInFlightReaimsThePiece) {
  Level level("level11");
  ready(level);
  level.tapCircle(2);
  level.frames(3);
  // Circle 2 is 10 frames away, so after three the piece is still in the air; this accepted tap
  // costs a second try.
  level.tapCircle(4);
  EXPECT_EQ(level.g().tries, 2);
  level.frames(30);
  EXPECT_EQ(level.circle(2).countParts, 0);
  EXPECT_EQ(level.circle(4).countParts, 1);
}

TEST(Flight, RefusedTapInFlightLeavesTheCourse) {
  Level level("level21");
  ready(level);
  level.tapCircle(2);
  level.frames(2);
  level.g().gamePaused = game::Paused::kBusy;  // refuses every tap, but the flight goes on
  level.tapCircle(4);
  level.frames(20);
  EXPECT_EQ(level.g().tries, 1);
  EXPECT_EQ(level.circle(2).countParts, 1);
}

TEST(Flight, NewPieceDoesNotLandOnTheMainCircle) {
  Level level("level11");
  ready(level);
  level.tapCircle(1);
  level.frames(20);
  // The next piece stands still on the main circle with a landing circle recorded.
  ASSERT_EQ(level.g().whichCircleTapped, 1);
  // Nobody taps in these frames: the circle number left over from the last tap must not make the
  // waiting piece land or rebound.
  level.frames(30);
  EXPECT_EQ(level.circle(1).countParts, 1);
  ASSERT_EQ(level.parts().size(), 1u);
  EXPECT_EQ(level.parts()[0]->x, 360);
}

TEST(Flight, UntappedPartOverlapsNothing) {
  Level level("level11");
  ready(level);
  // A part of the waiting piece's own kind on the very same spot would cause a rebound if contact
  // counted before a tap.
  level.world().create<game::PassivePart>(360, 640, 40, level.game(), 1);
  level.frames(5);
  EXPECT_EQ(level.parts().size(), 1u);
  EXPECT_EQ(level.g().shake, game::Shake::kStill);
}
