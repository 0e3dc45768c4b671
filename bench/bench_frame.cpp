// One headless logic frame of a busy level: a piece in flight, many placed
// parts, the preview drawn again and again.
#include <benchmark/benchmark.h>

#include "busy_level.h"

namespace {

using bench::BusyLevel;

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
