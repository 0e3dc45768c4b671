// The runtime's frame contract, seen through tiny entities that write every
// handler call into a shared log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/headless/headless_audio.h"
#include "runtime/scene_renderer.h"
#include "runtime/world.h"

namespace {

using Log = std::vector<std::string>;

// One image: a 20 x 20 square centred on its origin.
class TinyCatalogue : public rt::ImageCatalogue {
 public:
  // Hands out a pointer into the catalogue itself, so it stays good as long as the catalogue
  // lives. A name other than the square's gives null.
  const rt::ImageInfo* find(const std::string& name) const override {
    return name == square_.name ? &square_ : nullptr;
  }

 private:
  // The box reaches 10 units either side of the origin, so an entity at x = 100 covers 90 to 110.
  // The tap, region and overlap tests choose their coordinates by that reach.
  rt::ImageInfo square_{"square", 20, 20, 10, 10, rt::Rect{-10, -10, 10, 10}, 1, {}, false};
};

// Stream formatting drops trailing zeros: 100.0 becomes "100", where std::to_string would give
// "100.000000" and match none of the expected log lines.
std::string num(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Logs each handler call as "NAME:event", then runs `react` with the event.
class Probe : public rt::Entity {
 public:
  // The log is held by reference, so the probes of a test write into one sequence and their order
  // relative to each other can be compared.
  Probe(rt::KindId kind, std::string name, Log& log, std::string image)
      : rt::Entity(kind), name_(std::move(name)), log_(log), startImage_(std::move(image)) {}

  // Lets a test act from inside a handler. It runs after the event's own line is written, so
  // whatever it logs follows that line, as "A at 100" follows "A:step".
  std::function<void(const std::string& event)> react;
  const std::string& name() const { return name_; }

  // Not logged, unlike the other handlers, so creating a probe in the middle of a frame adds no
  // line to the expected logs.
  void onCreate() override { setImage(startImage_); }
  void onSceneStart() override { note("sceneStart"); }
  void onSceneEnd() override { note("sceneEnd"); }
  void onStep() override { note("step"); }
  void onLateStep() override { note("late"); }
  void onTimer(int i) override { note("timer" + std::to_string(i)); }
  void onTap() override { note("tap"); }
  void onTapAnywhere() override { note("tapAnywhere"); }
  void onDragStart(double y) override { note("dragStart " + num(y)); }
  void onDrag(double y) override { note("drag " + num(y)); }
  void onDragEnd(double y, double dy) override { note("dragEnd " + num(y) + " " + num(dy)); }
  void onHeld() override { note("held"); }
  void onBack() override { note("back"); }
  // The base call is what draws the image. Without it the log would look the same, but tests that
  // count draw commands would find none for the probe.
  void onDraw(rt::SceneRenderer& renderer) override {
    note("draw");
    rt::Entity::onDraw(renderer);
  }

 private:
  // The line must be written before react runs, or nested entries would come ahead of their cause.
  // The check is needed because calling an empty std::function throws.
  void note(const std::string& event) {
    log_.push_back(name_ + ":" + event);
    if (react) react(event);
  }
  std::string name_;
  Log& log_;
  std::string startImage_;
};

rt::PointerEvent press(double x, double y) { return {rt::PointerAction::kPress, x, y}; }
rt::PointerEvent move(double x, double y) { return {rt::PointerAction::kMove, x, y}; }
rt::PointerEvent release(double x, double y) { return {rt::PointerAction::kRelease, x, y}; }
// A tap is an event of its own: sent without a press it reaches the tap handlers but starts no
// drag and leaves the finger up, so no "held" follows.
rt::PointerEvent tap(double x, double y) { return {rt::PointerAction::kTap, x, y}; }

rt::FrameInput input(std::vector<rt::PointerEvent> pointer, bool back = false) {
  rt::FrameInput in;
  in.pointer = std::move(pointer);
  in.back = back;
  return in;
}

// Shared ground for the tests: one world, one log and one draw list. Handler order is read from
// the log, and what reached the screen from the draw list.
class WorldTest : public testing::Test {
 protected:
  // Creation order matters to callers, since handlers run in that order and equal depths are drawn
  // in it. Asking the world for the same kind name again gives the same id, so probes made with
  // one name form one kind.
  Probe& make(const std::string& name, double x, double y, double depth = 0,
              const std::string& kind = "probe", const std::string& image = "square") {
    return world.create<Probe>(x, y, depth, world.kind(kind), name, log, image);
  }
  // The draw list is emptied first, so its commands belong to this frame alone. The log is left to
  // grow; frameLog is the variant that empties it.
  void frame(const rt::FrameInput& in = {}) {
    drawn.clear();
    world.runFrame(in, drawn);
  }
  // The log of one frame only.
  Log frameLog(const rt::FrameInput& in = {}) {
    log.clear();
    frame(in);
    return log;
  }
  // The colon is part of the prefix, so a name that merely begins with the same letters does not
  // match, nor does a free line such as "A at 100".
  bool heardFrom(const std::string& name) const {
    for (const std::string& line : log)
      if (line.starts_with(name + ":")) return true;
    return false;
  }

  // Catalogue and audio stand before the world because members are built in declaration order and
  // the world's initializer uses both.
  TinyCatalogue catalogue;
  rt::HeadlessAudio audio;
  rt::World world{catalogue, audio, 7};
  rt::DrawList drawn;
  Log log;
};

// --- the order of one frame ---------------------------------------------------

TEST_F(WorldTest, AFrameRunsTimersInputStepsMovementLateStepsThenDrawsInDepthOrder) {
  // The depths make draw order differ from creation order: A, B, C are created in turn but drawn
  // A, C, B.
  Probe& a = make("A", 100, 100, 5);
  Probe& b = make("B", 300, 100, 1);
  a.speed = 2;  // direction 0: to the right
  // Timer 3 is set before timer 0, so firing by index can be told from firing by order of setting.
  // A's timers both come before B's: entities go first, indexes second.
  a.setTimer(3, 1);
  a.setTimer(0, 1);
  b.setTimer(1, 1);
  // Late steps are opt-in; probes in other tests that leave this unset log no "late" line.
  a.takesLateSteps = b.takesLateSteps = true;
  // The position is logged in both step and late step to show that movement falls between them:
  // with speed 2, A is at 100 in its step and at 102 in its late step.
  a.react = [&](const std::string& event) {
    if (event == "step" && world.frameNumber() == 1) make("C", 500, 500, 3).takesLateSteps = true;
    if (event == "step" || event == "late") log.push_back("A at " + num(a.x));
  };

  // The finger goes down on A and stays down; the back key too.
  EXPECT_EQ(
      frameLog(input({press(100, 100), tap(100, 100)}, true)),
      (Log{"A:timer0",        "A:timer3",        "B:timer1",       // timers, index order
           "A:dragStart 100", "B:dragStart 100",                   // press
           "A:tap",           "A:tapAnywhere",   "B:tapAnywhere",  // tap: under the point first
           "A:held",          "B:held",          "A:back",        "B:back",  // held, back
           "A:step",          "A at 100",        "B:step",                   // C, made here, waits
           "A:late",          "A at 102",        "B:late",        "C:late",  // moved; C's late step
           "A:draw",          "C:draw",          "B:draw"}));                // depth 5, 3, 1

  // No input this time, yet "held" goes on because no release has come, while "back" is gone since
  // it belonged to the first frame's input. C now takes part fully, and A moves from 102 to 104.
  EXPECT_EQ(frameLog(),
            (Log{"A:held", "B:held", "C:held", "A:step", "A at 102", "B:step", "C:step", "A:late",
                 "A at 104", "B:late", "C:late", "A:draw", "C:draw", "B:draw"}));
}

TEST_F(WorldTest, ATapReachesEveryEntityUnderItThroughTheCameraThenEveryEntity) {
  world.camera = {400, 0};
  make("A", 500, 100);  // world 490..510: under canvas x 102
  make("B", 505, 100);  // overlaps A
  make("C", 100, 100);  // under canvas x 102 only without the camera
  // Canvas x 102 plus camera x 400 is world x 502, inside A (490 to 510) and B (495 to 515). Both
  // hear the tap, not just the topmost, and the tap handlers finish before the first tapAnywhere.
  EXPECT_EQ(frameLog(input({tap(102, 100)})),
            (Log{"A:tap", "B:tap", "A:tapAnywhere", "B:tapAnywhere", "C:tapAnywhere", "A:step",
                 "B:step", "C:step", "A:draw", "B:draw", "C:draw"}));
}

TEST_F(WorldTest, SpeedAndDirectionMoveCounterClockwiseWithYDown) {
  struct Case {
    double direction, dx, dy;
  };
  // At 45 degrees a speed of 3 splits evenly, 3 / sqrt(2) or about 2.12 on each axis. The y part
  // is negative because up means smaller y.
  const double d = 3 / std::sqrt(2.0);
  const Case cases[] = {{0, 3, 0}, {90, 0, -3}, {180, -3, 0}, {270, 0, 3}, {45, d, -d}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction);
    Probe& p = make("P", 200, 200);
    p.speed = 3;
    p.direction = c.direction;
    frame();
    EXPECT_NEAR(p.x - 200, c.dx, 1e-9);
    EXPECT_NEAR(p.y - 200, c.dy, 1e-9);
    p.destroy();
  }
}

TEST_F(WorldTest, SmallerDepthIsDrawnLastAndEqualDepthsKeepCreationOrder) {
  const double depths[] = {3, -1, 3, 0};
  std::vector<rt::Entity*> made;
  for (int i = 0; i < 4; ++i) {
    // A plain entity has no onCreate that picks an image, so it is set by hand below; the check
    // counts on one draw command per entity.
    rt::Entity& e = world.create<rt::Entity>(100.0 * (i + 1), 50, depths[i], world.kind("plain"));
    e.setImage("square");
    made.push_back(&e);
  }
  world.camera = {10, 20};
  frame();
  ASSERT_EQ(drawn.commands().size(), 4u);
  // Indexes into made, in draw order: the two at depth 3 as created, then depth 0, then -1. The
  // entities are told apart by x, so after the camera's 10 the commands stand at 90, 290, 390 and
  // 190.
  const int expected[] = {0, 2, 3, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn.commands()[i].x, made[expected[i]]->x - 10);
    EXPECT_EQ(drawn.commands()[i].y, 30);
  }
}

// A handler that draws on its own, in scene coordinates like every handler.
class Sign : public rt::Entity {
 public:
  using rt::Entity::Entity;
  // Does not call the base handler, so the sign contributes exactly two commands, the image part
  // and the text.
  void onDraw(rt::SceneRenderer& r) override {
    const rt::ImageInfo& square = *world().catalogue().find("square");
    r.drawImagePart(square, {0, 0, 5, 5}, {.x = 200, .y = 300});
    r.drawText("font", "sign", 250, 350, {});
  }
};

TEST_F(WorldTest, HandlersDrawInSceneCoordinatesTheMessageBoxOnTheCanvas) {
  world.create<Sign>(0, 0, 0, world.kind("sign"));
  world.setMessageLook({.image = "square", .font = "font", .textY = -20});
  world.showMessage("hello");
  world.camera = {10, 20};
  frame();
  const auto& c = drawn.commands();
  // The sign's two commands come first, then the message's card and text. The camera shifts the
  // sign's, 200 - 10 = 190 and 300 - 20 = 280, but leaves the message's alone.
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].type, rt::DrawCommand::Type::kImagePart);
  EXPECT_EQ(c[0].x, 190);
  EXPECT_EQ(c[0].y, 280);
  EXPECT_EQ(c[1].x, 240);
  EXPECT_EQ(c[1].y, 330);
  EXPECT_EQ(c[2].x, 360) << "the message's card stands on the canvas";
  EXPECT_EQ(c[2].y, 640);
  EXPECT_EQ(c[3].x, 360);
}

// A frame nobody looks at runs every rule, late steps too, and draws nothing.
TEST_F(WorldTest, AFrameNobodySeesRunsItsLateStepsButIsNotDrawn) {
  make("P", 100, 100).takesLateSteps = true;
  rt::NullRenderer unseen;
  // Calls the world directly, since the frame helper would pass the draw list. The missing
  // "P:draw" shows that the draw handler itself is skipped, not just its output.
  world.runFrame({}, unseen);
  EXPECT_EQ(log, (Log{"P:step", "P:late"}));
}

// --- timers ---------------------------------------------------------------------

TEST_F(WorldTest, ATimerSetToKInFrameFFiresInFrameFPlusK) {
  struct Case {
    std::int64_t setIn;  // 0: before the first frame
    int k;
  };
  const Case cases[] = {{0, 1}, {0, 3}, {2, 1}, {2, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set in frame " << c.setIn << " to " << c.k);
    // A fresh world restarts the frame count, so the expected frame is simply setIn + k: set in
    // frame 2 to 4, the timer fires in frame 6.
    rt::World w(catalogue, audio, 1);
    Probe& p = w.create<Probe>(0, 0, 0, w.kind("probe"), "P", log, "square");
    std::vector<std::int64_t> fired;
    p.react = [&](const std::string& event) {
      if (event == "step" && w.frameNumber() == c.setIn) p.setTimer(0, c.k);
      if (event == "timer0") fired.push_back(w.frameNumber());
    };
    // The first frame is number 1, so the handler above cannot match 0 and the timer has to be set
    // here.
    if (c.setIn == 0) p.setTimer(0, c.k);
    for (int i = 0; i < 10; ++i) w.runFrame({}, drawn);
    // Ten frames reach past the latest firing, frame 6, so comparing the whole list also proves
    // that a timer fires once and does not repeat.
    EXPECT_EQ(fired, std::vector<std::int64_t>{c.setIn + c.k});
  }
}

TEST_F(WorldTest, SettingAPendingTimerRestartsItAndZeroCancelsIt) {
  Probe& p = make("P", 0, 0);
  std::vector<std::pair<int, std::int64_t>> fired;
  p.react = [&](const std::string& event) {
    if (event == "step" && world.frameNumber() == 1) {
      p.setTimer(0, 5);
      p.setTimer(1, 2);
    }
    // Timer 0 was due in frame 1 + 5 = 6; set again in frame 3 it moves to 8. Timer 1, due in
    // frame 3, is cancelled in frame 2 and must not appear.
    if (event == "step" && world.frameNumber() == 3) p.setTimer(0, 5);  // restarted
    if (event == "step" && world.frameNumber() == 2) p.setTimer(1, 0);  // cancelled
    // Reads the index from the last character of "timerN", which works while indexes have one
    // digit.
    if (event.starts_with("timer")) fired.push_back({event.back() - '0', world.frameNumber()});
  };
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_EQ(fired, (std::vector<std::pair<int, std::int64_t>>{{0, 8}}));
}

TEST_F(WorldTest, ATimerSetInATimerHandlerWaitsForTheNextFrame) {
  Probe& p = make("P", 0, 0);
  std::vector<std::pair<int, std::int64_t>> fired;
  p.react = [&](const std::string& event) {
    if (!event.starts_with("timer")) return;
    fired.push_back({event.back() - '0', world.frameNumber()});
    // Limited to frame 2 so that the firings in frame 3 do not set the timers again. Timer 3 comes
    // after timer 0 in frame 2's own pass, yet must wait until frame 3.
    if (world.frameNumber() == 2) {
      p.setTimer(0, 1);  // its own timer
      p.setTimer(3, 1);  // a later one, still to be looked at this frame
    }
  };
  p.setTimer(0, 2);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(fired, (std::vector<std::pair<int, std::int64_t>>{{0, 2}, {0, 3}, {3, 3}}));
}

// What every kind's own compile-time check of its timer slots rejects.
static_assert(rt::timerSlotsFit({0, 2, 4}) && rt::timerSlotsFit({}));
static_assert(!rt::timerSlotsFit({1, 3, 1}), "a slot shared by two timers");
// Slots run from 0 to kTimers - 1, so kTimers is the first index past the end.
static_assert(!rt::timerSlotsFit({rt::Entity::kTimers}) && !rt::timerSlotsFit({-1}),
              "no such slot");

TEST_F(WorldTest, TimersDueInOneFrameFireInIndexOrder) {
  Probe& p = make("P", 0, 0);
  p.setTimer(4, 2);
  p.setTimer(1, 2);
  p.setTimer(2, 2);
  // Uses up the first of the two frames the timers wait; they come due in the next one, which is
  // logged.
  frame();
  EXPECT_EQ(frameLog(), (Log{"P:timer1", "P:timer2", "P:timer4", "P:step", "P:draw"}));
}

// --- deactivation and destruction -----------------------------------------------

TEST_F(WorldTest, ClearRegionTakesOutEveryBoxOfTheNamedKindsThatOverlaps) {
  struct Case {
    const char* what;
    double x, y;
    const char* image;
    const char* kind;
    bool out;
  };
  // Region 100..200 both ways; a square reaches 10 either side of its point.
  const Case cases[] = {
      {"inside", 150, 150, "square", "a", true},
      {"of the other named kind", 150, 150, "square", "b", true},
      {"overlapping the left edge", 95, 150, "square", "a", true},
      {"overlapping a corner", 205, 205, "square", "a", true},
      {"touching the left edge", 90, 150, "square", "a", false},
      {"far away", 400, 400, "square", "a", false},
      {"without a box, inside", 150, 150, "", "a", false},
      {"of a kind not named, inside", 150, 150, "square", "other", false},
  };
  // Edges that merely meet do not overlap: at x = 90 the square spans 80 to 100 and stays, at x =
  // 95 it spans 85 to 105 and is taken out.
  const rt::Rect region{100, 100, 200, 200};
  const rt::KindId named[] = {world.kind("a"), world.kind("b")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe& e = make("E", c.x, c.y, 0, c.kind, c.image);
    const std::vector<rt::Entity*> taken = world.clearRegion(region, named);
    EXPECT_EQ(e.active(), !c.out);
    // The returned list must hold exactly the entities taken out, so it is empty when the probe
    // stays.
    EXPECT_EQ(taken, c.out ? std::vector<rt::Entity*>{&e} : std::vector<rt::Entity*>{});
    e.destroy();
    frame();
  }
}

TEST_F(WorldTest, DeactivatedEntitiesAreOutOfPlayForGoodYetStillListed) {
  Probe& keeper = make("K", 100, 100, 0, "keeper");
  Probe& x = make("X", 105, 100, 0, "a");
  Probe& y = make("Y", 500, 500, 0, "a");
  Probe& z = make("Z", 100, 105, 0, "b");
  const rt::KindId a = world.kind("a"), b = world.kind("b");
  // Due in the very next frame, so X would be heard from there if deactivation did not stop its
  // timer.
  x.setTimer(0, 1);
  const rt::KindId cleared[] = {a, b};
  // X and Z are taken out. K overlaps the region too but its kind is not named, and Y is of kind a
  // but far outside.
  world.clearRegion(rt::Rect{90, 90, 120, 120}, cleared);

  EXPECT_TRUE(world.exists(a));
  // Kind a still has Y, so these queries must skip X instead of reporting the kind empty; kind b
  // had Z alone and now counts as absent.
  EXPECT_EQ(world.first(a), &y);
  EXPECT_EQ(world.all(a), std::vector<rt::Entity*>{&y});
  EXPECT_EQ(world.count(a), 1);
  EXPECT_FALSE(world.exists(b));
  EXPECT_EQ(world.at(105, 100, a), nullptr);
  // K's box placed at 100, 100 would overlap both X and Z, so null here comes from their being
  // inactive, not from their distance.
  EXPECT_EQ(world.overlapAt(keeper, 100, 100, a), nullptr);
  EXPECT_EQ(world.overlapAt(keeper, 100, 100, b), nullptr);

  // Offers several ways to be heard at once: the due timer, press, tap, move and back key, besides
  // the usual step and draw.
  frameLog(input({press(105, 100), tap(105, 100), move(105, 120)}, true));
  EXPECT_TRUE(heardFrom("K"));
  EXPECT_FALSE(heardFrom("X"));
  EXPECT_FALSE(heardFrom("Z"));
  EXPECT_EQ(drawn.commands().size(), 2u);  // K and Y

  // Parked at the end of that frame: its timer never fires, and the dump
  // still lists it in creation order.
  frameLog(input({release(105, 120)}));
  EXPECT_FALSE(heardFrom("X"));
  EXPECT_FALSE(heardFrom("Z"));
  // Unlike all() and count(), this list includes inactive entities.
  EXPECT_EQ(world.entities(), (std::vector<rt::Entity*>{&keeper, &x, &y, &z}));
}

TEST_F(WorldTest, DestroyHidesAtOnceAndRemovesAtTheEndOfTheFrame) {
  Probe& a = make("A", 100, 100, 0, "a");
  Probe& b = make("B", 100, 100, 0, "b");
  const rt::KindId kindB = world.kind("b");
  // Taken beforehand so that the lookup after the destruction asks for an id that was valid.
  const rt::EntityId idB = b.id();
  std::vector<std::size_t> sizesDuringFrame;
  a.react = [&](const std::string& event) {
    if (event == "timer0") {
      // Done in a timer, ahead of input, steps and drawing. B stands right under the coming tap,
      // so the absence of "B:" lines shows it is skipped for the rest of the frame.
      b.destroy();
      EXPECT_FALSE(world.exists(kindB));
      EXPECT_EQ(world.count(kindB), 0);
      EXPECT_EQ(world.byId(idB), nullptr);
      EXPECT_EQ(world.at(100, 100, kindB), nullptr);
      EXPECT_EQ(world.overlapAt(a, 100, 100, kindB), nullptr);
    }
    // Drawing comes last in a frame, so a size of 2 here means that B was kept through all the
    // handlers and removed only afterwards.
    if (event == "draw") sizesDuringFrame.push_back(world.entities().size());
  };
  a.setTimer(0, 1);
  EXPECT_EQ(frameLog(input({tap(100, 100)})),
            (Log{"A:timer0", "A:tap", "A:tapAnywhere", "A:step", "A:draw"}));
  EXPECT_EQ(sizesDuringFrame, std::vector<std::size_t>{2});  // still held during the frame
  EXPECT_EQ(world.entities().size(), 1u);
}

// --- holding and dragging ---------------------------------------------------------

TEST_F(WorldTest, HeldEveryFrameTheFingerIsDownAndReleaseReportsTheLastMovement) {
  struct Case {
    const char* what;
    std::vector<rt::FrameInput> frames;
    std::vector<Log> expected;
  };
  // The last number of dragEnd is release y minus the previous pointer y: 170 - 150 = 20 after a
  // move to 150, though the press was at 100. Without a move the press itself counts, 130 - 100 =
  // 30.
  const Case cases[] = {
      {"press, hold, move, release",
       {input({press(50, 100)}), {}, input({move(50, 150)}), input({release(50, 170)}), {}},
       {{"P:dragStart 100", "P:held"},
        {"P:held"},
        {"P:drag 150", "P:held"},
        {"P:dragEnd 170 20"},
        {}}},
      {"release without a move measures from the press",
       {input({press(50, 100)}), input({release(50, 130)})},
       {{"P:dragStart 100", "P:held"}, {"P:dragEnd 130 30"}}},
      {"several moves in a frame: the last one counts",
       {input({press(50, 100)}), input({move(50, 120), move(50, 160)}), input({release(50, 150)})},
       {{"P:dragStart 100", "P:held"},
        {"P:drag 120", "P:drag 160", "P:held"},
        {"P:dragEnd 150 -10"}}},
      {"a tap is down and up in one frame, never held",
       {input({press(50, 100), tap(50, 100), release(50, 100)}), {}},
       {{"P:dragStart 100", "P:tapAnywhere", "P:dragEnd 100 0"}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::World w(catalogue, audio, 1);
    // The probe is far from the finger and still hears drags and holds: those go to entities
    // wherever the pointer is, whereas onTap needs a box under it.
    w.create<Probe>(600, 600, 0, w.kind("probe"), "P", log, "");  // no box, no draws
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      SCOPED_TRACE(testing::Message() << "frame " << f + 1);
      log.clear();
      w.runFrame(c.frames[f], drawn);
      Log heard;
      // Steps and draws are left out so that the expected logs hold pointer events alone.
      for (const std::string& line : log)
        if (line != "P:step" && line != "P:draw") heard.push_back(line);
      EXPECT_EQ(heard, c.expected[f]);
    }
  }
}

// --- scenes -------------------------------------------------------------------------

class SceneTest : public WorldTest {
 protected:
  // Only registers the builders; they run when gotoScene enters their scene, so the log is still
  // empty when a test begins.
  void SetUp() override {
    world.addScene("one", [&](rt::World&) {
      log.push_back("build one");
      // Refreshed when the scene is built. A is not persistent and goes away with scene one, so
      // the pointer must not be used after leaving it.
      a = &make("A", 0, 0);
      Probe& p = make("P", 0, 0);
      // P is carried into the next scene, where it comes before the new entities.
      p.persistent = true;
    });
    world.addScene("two", [&](rt::World&) {
      log.push_back("build two");
      make("B", 0, 0);
    });
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    // The cast to a reference throws if an entity is not a Probe, so scenes in these tests must
    // create theirs through make.
    for (const auto& e : world.entities()) out.push_back(dynamic_cast<const Probe&>(*e).name());
    return out;
  }
  Probe* a = nullptr;
};

TEST_F(SceneTest, TheFirstSceneIsBuiltAtOnceThenStarted) {
  world.gotoScene("one");
  EXPECT_EQ(world.scene(), "one");
  // No frame has run: gotoScene outside a frame does the work itself, and sceneStart waits until
  // the builder has made both entities.
  EXPECT_EQ(log, (Log{"build one", "A:sceneStart", "P:sceneStart"}));
}

TEST_F(SceneTest, ASceneChangedDuringAFrameHappensAtItsEnd) {
  world.gotoScene("one");
  a->react = [&](const std::string& event) {
    if (event != "step" || world.frameNumber() != 2) return;
    world.gotoScene("two");
    // Logged right after the request to show that the old scene's name still holds: the line reads
    // "scene one".
    log.push_back("scene " + world.scene());
  };
  frame();
  // The old scene finishes its frame, P's step and both draws included. Then sceneEnd goes to both
  // entities, the builder runs, and sceneStart reaches P as well as B. B has its first step in the
  // next frame.
  EXPECT_EQ(frameLog(), (Log{"A:step", "scene one", "P:step", "A:draw", "P:draw", "A:sceneEnd",
                             "P:sceneEnd", "build two", "P:sceneStart", "B:sceneStart"}));
  EXPECT_EQ(world.scene(), "two");
  EXPECT_EQ(names(), (std::vector<std::string>{"P", "B"}));
  EXPECT_EQ(frameLog(), (Log{"P:step", "B:step", "P:draw", "B:draw"}));
}

TEST_F(SceneTest, ASceneChangedBetweenFramesHappensAtOnce) {
  world.gotoScene("one");
  frame();
  // Drops the lines from building scene one and from the frame, leaving those of the change
  // itself.
  log.clear();
  world.gotoScene("two");
  EXPECT_EQ(world.scene(), "two");
  // The same sequence as at the end of a frame, but complete by the time gotoScene returns.
  EXPECT_EQ(log, (Log{"A:sceneEnd", "P:sceneEnd", "build two", "P:sceneStart", "B:sceneStart"}));
}

}  // namespace
