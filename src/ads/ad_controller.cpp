#include "ads/ad_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

void AdController::onCreate() {
  standAway();
  persistent = true;
  rt::AdService& ads = game.world.ads();
  ids_ = loadAdIdentifiers(game.saveDir);
  ads.initialise(ids_.interstitialUnit, ids_.appId);
  ads.requestInterstitial();
  requestRewarded();
  ads.setTestMode(false, ids_.testDevice);
}

void AdController::onAdEvent(const rt::AdEvent& event) {
  rt::AdService& ads = game.world.ads();
  if (event.service != ads.id()) return;  // another service's event
  using T = rt::AdEventType;
  switch (event.type) {
    case T::kBannerLoaded:
      if (event.loaded == 1) placeBanner();
      break;
    case T::kInterstitialLoaded:
      if (event.loaded == 1) interstitial_loaded = 1;
      break;
    case T::kInterstitialClosed:
      ads.requestInterstitial();
      break;
    case T::kRewardedLoaded:
      rewarded_loaded = 1;
      nextRetryFrames_ = kFirstRetryFrames;
      setTimer(kRetryRewarded, 0);
      break;
    case T::kRewardedFailed:
      rewardedFailed(event.errorCode);
      break;
    case T::kRewardedOpened:
      rt::debugLog("Rewards Video Opened");
      break;
    case T::kRewardedStarted:
      rt::debugLog("Rewards Video Started");
      break;
    case T::kReward:
      rt::debugLog("Rewards Video Watched");
      rewarded_viewed = 1;
      watched = 1;
      watchedClean = 1;
      break;
    case T::kRewardedClosed:
      rewardedClosed();
      break;
  }
}

void AdController::rewardedFailed(int errorCode) {
  rt::debugLog("Error Code: " + std::to_string(errorCode));
  // Asking again at once after every failure would, with no network, be a
  // loop of requests and failures that drains a phone's battery: the next
  // request waits 1 s, doubling up to a minute. Failures that come while a
  // request is already waiting are answered by that one.
  if (timerPending(kRetryRewarded)) return;
  setTimer(kRetryRewarded, nextRetryFrames_);
  nextRetryFrames_ = std::min(2 * nextRetryFrames_, kLongestRetryFrames);
}

void AdController::rewardedClosed() {
  rt::debugLog("Rewards Video Closed");
  // A reward earned before the close stays in watched and watchedClean for
  // the boost buttons; only rewarded_viewed goes back.
  if (rewarded_viewed == 0)
    requestRewarded();
  else
    rewarded_viewed = 0;
  requestRewarded();
  rt::debugLog(std::to_string(watched));
  requestRewarded();
}

void AdController::onTimer(int i) {
  if (i == kRetryRewarded) requestRewarded();
}

void AdController::requestRewarded() { game.world.ads().requestRewarded(ids_.rewardedUnit); }

void AdController::placeBanner() {
  // Centred at the bottom of the display.
  rt::AdService& ads = game.world.ads();
  ads.moveBanner(ads.displayWidth() / 2 - ads.bannerWidth() / 2,
                 ads.displayHeight() - ads.bannerHeight());
}

void AdController::lowerRewardFlags() {
  rewarded_viewed = 0;
  watched = 0;
  watchedClean = 0;
}

void AdController::fields(FieldVisitor& v) {
  v("interstitial_loaded", interstitial_loaded);
  v("rewarded_loaded", rewarded_loaded);
  v("rewarded_viewed", rewarded_viewed);
  v("watched", watched);
  v("watchedClean", watchedClean);
  v("rewarded_retry_frames", ShownField{[this](nlohmann::json& out) {
      out = timerPending(kRetryRewarded) ? timerLeft(kRetryRewarded) : 0;
    }});
  v("service", ShownField{[this](nlohmann::json& out) {
      out = nlohmann::json::object();
      game.world.ads().describe(out);
    }});
}

AdController* adController(Game& game) {
  return static_cast<AdController*>(game.world.first(game.kinds.adController));
}

void showInterstitial(Game& game) {
  AdController* ads = adController(game);
  if (!ads || ads->interstitial_loaded != 1) return;
  ads->interstitial_loaded = 0;
  game.world.ads().showInterstitial();
}

void hideBanner(Game& game) { game.world.ads().hideBanner(); }

}  // namespace game
