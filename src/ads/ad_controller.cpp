#include "ads/ad_controller.h"

#include <nlohmann/json.hpp>

namespace game {

void AdController::onCreate() {
  x = kParkX;
  y = kParkY;
  persistent = true;
}

void AdController::describe(nlohmann::json& f) const {
  f["interstitial_loaded"] = interstitial_loaded;
  f["rewarded_loaded"] = rewarded_loaded;
}

void showInterstitial(Game& game) {
  auto* ads = static_cast<AdController*>(game.world.first(game.world.kind("adController")));
  if (!ads || ads->interstitial_loaded != 1) return;
  ads->interstitial_loaded = 0;
}

void hideBanner(Game& /*game*/) {}

}  // namespace game
