// A level run headlessly with a fixed seed, driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "board/circle.h"
#include "board/part.h"
#include "game/game.h"
#include "pieces/randomer.h"
#include "runtime/ad_service.h"
#include "runtime/draw_list.h"
#include "runtime/headless/headless_audio.h"
#include "runtime/sound_log.h"
#include "runtime/world.h"
#include "session/session.h"

namespace testing_support {

// Frames run through the session's step, as the program runs them; the ad
// service is one that never loads an ad unless the test brings its own.
class Level {
 public:
  // `before` runs just before the scene is entered, as if set by an
  // earlier scene.
  explicit Level(const std::string& scene, std::uint64_t seed = 1,
                 const std::function<void(Level&)>& before = {}, rt::AdService* ads = nullptr)
      : session_(catalogue(), audio_, ads ? *ads : noAds_, seed),
        world_(session_.world()),
        game_(session_.game()) {
    if (before) before(*this);
    session_.enter(scene);
  }

  static const art::Catalogue& catalogue() {
    static const art::Catalogue kCatalogue;
    return kCatalogue;
  }

  session::Session& session() { return session_; }
  game::Game& game() { return game_; }
  game::Globals& g() { return game_.g; }
  rt::World& world() { return world_; }

  // Runs one frame with the given input; collects the sounds it started.
  void frame(const rt::FrameInput& input = {}) {
    session_.step(input, true);
    for (const rt::SoundStart& s : session_.sounds().startedThisFrame()) started_.push_back(s.name);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A tap at a point: press, tap and release in one frame.
  void tap(double x, double y) {
    rt::FrameInput in;
    in.pointer = {{rt::PointerAction::kPress, x, y},
                  {rt::PointerAction::kTap, x, y},
                  {rt::PointerAction::kRelease, x, y}};
    frame(in);
  }
  void tapCircle(int n) { tap(g().circleX[n], g().circleY[n]); }

  game::Circle& circle(int n) { return *game::circleAt(game_, n); }
  game::Randomer& randomer() { return *game::randomer(game_); }

  // Lays a placed part of a kind on a circle, as a landing would.
  void place(int circle, int kind) {
    world_.create<game::PassivePart>(g().circleX[circle], g().circleY[circle],
                                     game::Depth::kPlacedParts, game_, kind);
    ++this->circle(circle).countParts;
  }

  // Replaces the piece on the main circle by the piece of a code, at rest.
  void setPiece(game::Piece code) {
    for (int k = 1; k <= 6; ++k)
      world_.forEach(game_.kinds.part[k], [](rt::Entity& e) { e.destroy(); });
    world_.forEach(game_.kinds.bonusDonut, [](rt::Entity& e) { e.destroy(); });
    g().spawned = code;
    game::createPieceOnMain(game_, code);
  }

  std::vector<rt::Entity*> parts() {
    std::vector<rt::Entity*> out;
    for (int k = 1; k <= 6; ++k)
      for (rt::Entity* e : world_.all(game_.kinds.part[k])) out.push_back(e);
    return out;
  }
  int placedOn(int circle) {
    int n = 0;
    for (int k = 1; k <= 6; ++k)
      for (rt::Entity* e : world_.all(game_.kinds.partPassive[k]))
        if (e->x == g().circleX[circle] && e->y == g().circleY[circle]) ++n;
    return n;
  }
  std::vector<std::string>& started() { return started_; }
  int soundCount(const std::string& name) const {
    int n = 0;
    for (const std::string& s : started_) n += s == name;
    return n;
  }
  const rt::DrawList& drawn() const { return session_.drawn(); }

 private:
  rt::HeadlessAudio audio_;
  rt::NoAdService noAds_;
  session::Session session_;
  rt::World& world_;
  game::Game& game_;
  std::vector<std::string> started_;
};

}  // namespace testing_support
