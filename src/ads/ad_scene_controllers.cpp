/*
 * Requests a level's banner once at creation, then polls the service at every step to raise the ad
 * controller's loaded flags. The polling does nothing without an ad controller and never lowers a
 * flag.
 */
#include "ads/ad_scene_controllers.h"

#include "ads/ad_controller.h"

namespace game {

void BannerController::onCreate() {
  standAway();
  const AdController* ads = adController(game);
  // Without an ad controller the unit is read afresh from the settings.
  const std::string unit =
      ads ? ads->identifiers().bannerUnit : loadAdIdentifiers(game.saveDir).bannerUnit;
  game.world.ads().addBanner(unit, rt::kBannerFullWidth);
}

void InterstitialController::onCreate() { standAway(); }

void InterstitialController::onStep() {
  AdController* ads = adController(game);
  if (ads && game.world.ads().interstitialReady() && ads->interstitial_loaded != 1)
    ads->interstitial_loaded = 1;
}

void RewardedController::onCreate() { standAway(); }

void RewardedController::onStep() {
  AdController* ads = adController(game);
  if (ads && game.world.ads().rewardedReady() && ads->rewarded_loaded != 1)
    ads->rewarded_loaded = 1;
}

}  // namespace game
