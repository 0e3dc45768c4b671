// A busy level driven frame by frame for the benchmarks: a piece kept in
// the air, many placed parts, completions on demand.
#pragma once

#include <utility>

#include "art/catalogue.h"
#include "board/circle.h"
#include "board/part.h"
#include "game/game.h"
#include "runtime/ad_service.h"
#include "runtime/headless/headless_audio.h"
#include "scoring/score_counter.h"
#include "session/session.h"

namespace bench {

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
  // The last frame's drawing, when recorded.
  const rt::DrawList& drawn() const { return session_.drawn(); }
  void playFrame() {
    rt::FrameInput in;
    if (++tick_ % 8 == 0) {
      const int n = 1 + (tick_ / 8) % 6;
      const double x = game_.g.circleX[n], y = game_.g.circleY[n];
      in.pointer = {{rt::PointerAction::kPress, x, y},
                    {rt::PointerAction::kTap, x, y},
                    {rt::PointerAction::kRelease, x, y}};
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

}  // namespace bench
