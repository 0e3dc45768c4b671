// The app run headlessly with an ad service of the test's choosing (by
// default the scripted one), its events delivered between frames as the
// program delivers a script's `ad` lines.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/ad_controller.h"
#include "ads/extra_life_button.h"
#include "ads/skip_button.h"
#include "app_fixture.h"
#include "runtime/ad_service.h"

namespace testing_support {

template <class Service>
struct HoldsService {
  Service service;
};

// The service is made before the app, so the app start already talks to it.
template <class Service = rt::ScriptedAdService>
class AdApp : private HoldsService<Service>, public App {
 public:
  AdApp(const std::string& scene, const std::filesystem::path& saveDir, std::uint64_t seed = 1)
      : App(scene, saveDir, seed, &this->service) {}

  Service& ads() { return this->service; }
  game::AdController& controller() { return *game::adController(game()); }
  game::ExtraLifeButton& extraLife() { return *game::extraLifeButton(game()); }
  game::SkipButton& skip() { return *game::skipButton(game()); }

  // An event as a script's `ad` line brings it, handed to the game at once,
  // between frames, so a test can see the game after the event and before
  // the frame (the step would deliver it at the start of the next frame).
  void ad(rt::AdEventType type, int code = 0) {
    this->service.scriptEvent(type, code);
    world().deliverAdEvents(this->service.takeEvents());
  }
  void run(int n) { frames(n); }

  // An entity's own fields, under their own names, as a dump shows them.
  static nlohmann::json fields(const rt::Entity& e) {
    nlohmann::json f = nlohmann::json::object();
    e.describe(f);
    return f;
  }
};

}  // namespace testing_support
