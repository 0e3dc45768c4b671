// A busy level35 frame as a 450 x 800 window shows it: the logic frame, its
// drawing and the present, from each picture set of the asset folder (the
// 2x set, and the canvas-size set a window of that size draws from), on two
// renderers: SDL's software renderer, which needs no display, and a hidden
// window's own (OpenGL), skipped without a display. Under Xvfb the window's
// is Mesa's software OpenGL; with LP_NUM_THREADS=0 it draws on this thread,
// so callgrind counts all of a presented frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "art/catalogue.h"
#include "busy_level.h"
#include "runtime/sdl/platform.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/viewport.h"

namespace {

constexpr int kWindowW = 450, kWindowH = 800;

struct Target {
  rt::sdl::Handle<SDL_Window> window;
  rt::sdl::Handle<SDL_Surface> surface;
  rt::sdl::Handle<SDL_Renderer> renderer;
};

Target makeTarget(bool window) {
  Target t;
  if (window) {
    t.window.reset(SDL_CreateWindow("bench", 0, 0, kWindowW, kWindowH, SDL_WINDOW_HIDDEN));
    if (t.window)
      t.renderer.reset(SDL_CreateRenderer(t.window.get(), -1, SDL_RENDERER_ACCELERATED));
  } else {
    t.surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, kWindowW, kWindowH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (t.surface) t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
  }
  return t;
}

// Arguments: the scale of the set drawn from, 2 (images/) or 1 (images-1x/);
// 0 for the software renderer, 1 for a window's.
void BM_WindowFrameDrawn(benchmark::State& state) {
  const rt::sdl::Platform sdl;
  const Target target = makeTarget(state.range(1) != 0);
  if (!target.renderer) {
    state.SkipWithError(state.range(1) ? "no window (no display?)" : "no software renderer");
    return;
  }
  const int scale = static_cast<int>(state.range(0));
  rt::sdl::AssetSources assets{SWEET_BENCH_ASSET_DIR, {}};
  for (const art::FontInfo& f : art::fonts()) assets.fonts.push_back({f.name, f.file, f.size});
  assets.images = {{scale == 1 ? "images-1x" : "images", scale}};
  rt::sdl::SdlRenderer renderer(target.renderer.get(), assets);
  renderer.setViewport(rt::fitCanvas(kWindowW, kWindowH));

  bench::BusyLevel level;
  level.record(true);
  // A steady state, with every picture and text it shows loaded once.
  const auto presentFrame = [&] {
    level.playFrame();
    renderer.renderFrame(level.drawn());
    SDL_RenderPresent(target.renderer.get());  // the renderer draws what it queued
  };
  for (int i = 0; i < 600; ++i) presentFrame();
  for (auto _ : state) presentFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WindowFrameDrawn)
    ->ArgsProduct({{2, 1}, {0, 1}})
    ->MinTime(1.0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
