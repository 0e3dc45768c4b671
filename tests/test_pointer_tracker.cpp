/*
 * Feeds window-pixel down, move, up and cancel calls to a PointerTracker and checks the canvas
 * events it appends to a FrameInput. A tracker needs its viewport set first, since that fixes the
 * scale and bars used for mapping. It carries state from one call to the next: which pointer
 * pressed, where it was last and how far it has travelled. That state decides whether a later call
 * yields an event, and whether an up yields a tap as well as a release.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/sdl/pointer_tracker.h"

namespace {

using rt::PointerAction;
using rt::sdl::PointerId;
using rt::sdl::PointerSource;
using rt::sdl::PointerTracker;

constexpr PointerId kMouse{PointerSource::kMouse, 0, 0};
// Both fingers share the middle value and differ only in the last, so tests using the two fail if
// that last value is ignored when matching pointers.
constexpr PointerId kFinger0{PointerSource::kFinger, 7, 0};
constexpr PointerId kFinger1{PointerSource::kFinger, 7, 1};

struct Expected {
  PointerAction action;
  double x, y;
};

void expectEvents(const rt::FrameInput& in, const std::vector<Expected>& want) {
  // A size mismatch leaves this helper before the loop can index past the end; the calling test
  // still carries on.
  ASSERT_EQ(in.pointer.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(in.pointer[i].action, want[i].action);
    EXPECT_NEAR(in.pointer[i].x, want[i].x, 1e-9);
    EXPECT_NEAR(in.pointer[i].y, want[i].y, 1e-9);
  }
}

// At 720 by 1280 the scale is 1 and there are no bars, so window and canvas coordinates are equal.
PointerTracker exactTracker() {
  PointerTracker t;
  t.setViewport(rt::fitCanvas(720, 1280));
  return t;
}

TEST(PointerTracker, AShortPressIsAlsoATapAtTheReleasePoint) {
  PointerTracker t = exactTracker();
  rt::FrameInput in;
  t.down(kMouse, 100, 200, in);
  t.move(kMouse, 104, 203, in);
  t.up(kMouse, 107, 205, in);  // 5 + 2.8 px of travel: still a tap
  // The tap comes before the release, and the up's new position yields no move of its own.
  expectEvents(in, {{PointerAction::kPress, 100, 200},
                    {PointerAction::kMove, 104, 203},
                    {PointerAction::kTap, 107, 205},
                    {PointerAction::kRelease, 107, 205}});
  EXPECT_FALSE(t.active());
}

TEST(PointerTracker, TravelBeyondTheSlopIsADragNotATap) {
  PointerTracker t = exactTracker();
  rt::FrameInput drag;
  t.down(kFinger0, 100, 100, drag);
  t.move(kFinger0, 130, 100, drag);
  t.up(kFinger0, 130, 100, drag);
  expectEvents(drag, {{PointerAction::kPress, 100, 100},
                      {PointerAction::kMove, 130, 100},
                      {PointerAction::kRelease, 130, 100}});

  // Travel is summed: going away and coming back is not a tap either.
  rt::FrameInput wander;
  // 8 px out and 8 px back sum to 16, though the net displacement is zero.
  t.down(kFinger0, 100, 100, wander);
  t.move(kFinger0, 108, 100, wander);
  t.up(kFinger0, 100, 100, wander);
  ASSERT_EQ(wander.pointer.size(), 3u);
  EXPECT_EQ(wander.pointer.back().action, PointerAction::kRelease);
}

TEST(PointerTracker, APressInTheBarsIsIgnoredWithItsMoveAndRelease) {
  PointerTracker t;
  t.setViewport(rt::fitCanvas(1920, 1080));  // bars left and right of x 656..1263
  rt::FrameInput in;
  t.down(kMouse, 100, 500, in);
  // This point is on the canvas, but a gesture that began in a bar is not picked up midway.
  t.move(kMouse, 900, 500, in);
  t.up(kMouse, 900, 500, in);
  EXPECT_TRUE(in.pointer.empty());

  // The next press on the canvas works, mapped through the scale.
  t.down(kMouse, 656 + 270, 540, in);
  ASSERT_EQ(in.pointer.size(), 1u);
  // The scale is 1080/1280 = 0.84375, so 270 / 0.84375 = 320 and 540 / 0.84375 = 640.
  EXPECT_NEAR(in.pointer[0].x, 320, 1e-9);
  EXPECT_NEAR(in.pointer[0].y, 640, 1e-9);
}

TEST(PointerTracker, ADragIntoTheBarsFollowsTheCanvasEdge) {
  PointerTracker t;
  t.setViewport(rt::fitCanvas(1440, 3000));  // scale 2, bars above and below y 220..2780
  rt::FrameInput in;
  t.down(kFinger0, 720, 1500, in);
  // (100 - 220) / 2 = -60 is clamped to 0; the release below gives 1385, clamped to 1280.
  t.move(kFinger0, 720, 100, in);
  t.up(kFinger0, 720, 2990, in);
  expectEvents(in, {{PointerAction::kPress, 360, 640},
                    {PointerAction::kMove, 360, 0},
                    {PointerAction::kRelease, 360, 1280}});
}

TEST(PointerTracker, OnlyThePointerThatPressedIsFollowed) {
  PointerTracker t = exactTracker();
  rt::FrameInput in;
  t.down(kFinger0, 100, 100, in);
  t.down(kFinger1, 500, 500, in);  // a second finger
  t.down(kMouse, 600, 600, in);    // or the mouse at the same time
  t.move(kFinger1, 510, 500, in);
  t.up(kFinger1, 510, 500, in);
  t.up(kMouse, 600, 600, in);
  // Still a tap: the other pointers' distant positions added no travel to this finger.
  t.up(kFinger0, 100, 100, in);
  expectEvents(in, {{PointerAction::kPress, 100, 100},
                    {PointerAction::kTap, 100, 100},
                    {PointerAction::kRelease, 100, 100}});
  // A new touch with the other finger is the pointer now.
  rt::FrameInput next;
  t.down(kFinger1, 50, 60, next);
  expectEvents(next, {{PointerAction::kPress, 50, 60}});
}

TEST(PointerTracker, CancelReleasesWhereThePointerWasWithoutATap) {
  PointerTracker t = exactTracker();
  rt::FrameInput in;
  t.down(kMouse, 100, 100, in);
  t.move(kMouse, 102, 101, in);
  // Cancel takes no position, so the release reuses the last move's; the short travel would
  // otherwise have made a tap.
  t.cancel(in);
  t.up(kMouse, 102, 101, in);  // the late up belongs to nothing
  t.cancel(in);                // nor does a second cancel
  expectEvents(in, {{PointerAction::kPress, 100, 100},
                    {PointerAction::kMove, 102, 101},
                    {PointerAction::kRelease, 102, 101}});
}

}  // namespace
