// One headless logic frame of a busy level: a piece in flight, many placed
// parts, the preview drawn again and again.
#include <benchmark/benchmark.h>

#include "art/catalogue.h"
#include "board/circle.h"
#include "board/part.h"
#include "game/game.h"
#include "runtime/ad_service.h"
#include "runtime/headless/headless_audio.h"
#include "scoring/score_counter.h"
#include "session/session.h"

namespace {

class BusyLevel {
 public:
  explicit BusyLevel(const char* scene = "level35")
      : session_(catalogue_, audio_, ads_, 20261223),
        world_(session_.world()),
        game_(session_.game()) {
    session_.enter(scene);
    for (int i = 0; i < 3; ++i) frame({});
    // Five circles hold four or five parts each; circle 4 stays open.
    for (int n : {1, 2, 3, 5, 6})
      for (int k = 1; k <= (n % 2 ? 5 : 4); ++k) place(n, k);
  }

  // A completion with partial clears on every other circle: twelve stars
  // fly and three number effects fade, again and again.
  void completeAgain() {
    for (int n = 1; n <= 6; ++n)
      for (int k = 1; k <= (n == 4 ? 6 : 2 + n % 3 + 1); ++k) place(n, k);
  }
  bool starsOrWindow() {
    const auto* counter = game::scoreCounter(game_);
    return world_.exists(game_.kinds.star) || world_.exists(game_.kinds.star2) ||
           (counter && counter->scoreAlert == 1);
  }
  void place(int n, int k) {
    world_.create<game::PassivePart>(game_.g.circleX[n], game_.g.circleY[n],
                                     game::Depth::kPlacedParts, game_, k);
    ++game::circleAt(game_, n)->countParts;
  }

  // Keeps a piece in the air: a tap every 8 frames, alternating circles, so
  // pieces fly out, rebound, land and the preview is drawn over and over.
  // A headless frame draws into nothing unless a screenshot is asked for; a
  // window's frame is recorded to be shown.
  void frame(rt::FrameInput input) { session_.step(std::move(input), recording_); }
  void record(bool on) { recording_ = on; }
  void playFrame() {
    rt::FrameInput in;
    if (++tick_ % 8 == 0) {
      const int n = 1 + (tick_ / 8) % 6;
      const double x = game_.g.circleX[n], y = game_.g.circleY[n];
      in.pointer = {{rt::PointerAction::Press, x, y},
                    {rt::PointerAction::Tap, x, y},
                    {rt::PointerAction::Release, x, y}};
    }
    frame(in);
  }

 private:
  art::Catalogue catalogue_;
  rt::HeadlessAudio audio_;
  rt::NoAdService ads_;
  session::Session session_;
  rt::World& world_;
  game::Game& game_;
  bool recording_ = false;
  long tick_ = 0;
};

void BM_BusyLevel35Frame(benchmark::State& state) {
  BusyLevel level;
  level.record(state.range(0) != 0);
  for (int i = 0; i < 600; ++i) level.playFrame();  // reach a steady state
  for (auto _ : state) level.playFrame();
  state.SetItemsProcessed(state.iterations());
}
// Argument 0: a headless frame; 1: a window's frame, recorded for showing.
BENCHMARK(BM_BusyLevel35Frame)->Arg(0)->Arg(1)->MinTime(1.0);

// Level 31 has the pieces of the third world but no hand, which would take
// parts from the circles this case refills.
void BM_StarsFlyingFrame(benchmark::State& state) {
  BusyLevel level("level31");
  level.record(state.range(0) != 0);
  level.frame({});
  long frames = 0, withStars = 0;
  for (auto _ : state) {
    if (!level.starsOrWindow()) level.completeAgain();
    level.frame({});
    ++frames;
    withStars += level.starsOrWindow();
  }
  state.counters["share_with_stars"] = frames ? double(withStars) / frames : 0;
}
BENCHMARK(BM_StarsFlyingFrame)->Arg(0)->Arg(1)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
