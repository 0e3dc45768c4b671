/*
 * Plays the part of an ad service with no network: an ad goes from none through loading and ready
 * to showing, and a closed card returns to none. Requests and shows only change state, while
 * beginFrame counts down the loads and the reward. What happens is queued as events until
 * takeEvents hands them over. Taps on the close button end a card, and drawOverlay paints from the
 * same state.
 */
#include "ads/simulated_ad_service.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/frame_clock.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr rt::Color kInk{39, 49, 63};  // dark slate, legible on the cards' pale top

const char* stateName(int state) {
  static constexpr const char* kNames[] = {"none", "loading", "ready", "showing"};
  // The state's number is the index, with no bounds check, so the names must keep the order of
  // State.
  return kNames[state];
}

}  // namespace

SimulatedAdService::SimulatedAdService(const rt::ImageCatalogue& catalogue,
                                       const SimulatedAdTiming& timing)
    : timing_(timing),
      interstitialCard_(catalogue.find("adInterstitialCard")),
      rewardedCard_(catalogue.find("adRewardedCard")),
      bannerImage_(catalogue.find("adBanner")),
      closeButton_(catalogue.find("adCloseButton")) {}

void SimulatedAdService::initialise(const std::string& /*interstitialUnit*/,
                                    const std::string& /*appId*/) {}

void SimulatedAdService::setTestMode(bool on, const std::string& /*testDevice*/) { testMode_ = on; }

void SimulatedAdService::load(Ad& ad) {
  // A request while one is loading, ready or showing changes nothing.
  if (ad.state != State::kNone) return;
  // Callers may ask repeatedly: the ad controller requests a rewarded video more than once at a
  // close, and only the first request starts the count.
  ad.state = State::kLoading;
  ad.framesLeft = timing_.loadFrames;
}

void SimulatedAdService::requestInterstitial() { load(interstitial_); }

void SimulatedAdService::requestRewarded(const std::string& /*rewardedUnit*/) { load(rewarded_); }

void SimulatedAdService::addBanner(const std::string& /*bannerUnit*/, int /*sizeOption*/) {
  // A new banner each time, loading where the service first puts it.
  banner_ = {};
  load(banner_);
  bannerShown_ = true;
  bannerX_ = bannerY_ = 0;
}

void SimulatedAdService::moveBanner(double x, double y) {
  bannerX_ = x;
  bannerY_ = y;
}

// As wide as the display, so the ad controller's centring gives x = width / 2 - width / 2 = 0.
double SimulatedAdService::bannerWidth() const { return displayWidth(); }

double SimulatedAdService::bannerHeight() const { return bannerImage_ ? bannerImage_->height : 0; }

double SimulatedAdService::displayWidth() const { return rt::kCanvasWidth; }
double SimulatedAdService::displayHeight() const { return rt::kCanvasHeight; }

bool SimulatedAdService::cardUp() const {
  return interstitial_.state == State::kShowing || rewarded_.state == State::kShowing;
}

void SimulatedAdService::showInterstitial() {
  // One card at a time; an ad that could not be shown stays ready.
  if (interstitial_.state != State::kReady || cardUp()) return;
  interstitial_.state = State::kShowing;
}

void SimulatedAdService::showRewarded() {
  // A refusal reports nothing and leaves the countdown alone.
  if (rewarded_.state != State::kReady || cardUp()) return;
  rewarded_.state = State::kShowing;
  countdown_ = timing_.rewardFrames;
  report(rt::AdEventType::kRewardedOpened);
  report(rt::AdEventType::kRewardedStarted);
}

void SimulatedAdService::report(rt::AdEventType type) {
  rt::AdEvent e;
  e.type = type;
  e.service = id_;
  events_.push_back(std::move(e));
}

bool SimulatedAdService::loadDone(Ad& ad) {
  // The state is tested first, so only a loading ad is counted down. With framesLeft at 3, two
  // calls return false and the third reaches 0, makes the ad ready and returns true.
  if (ad.state != State::kLoading || --ad.framesLeft > 0) return false;
  ad.state = State::kReady;
  return true;
}

void SimulatedAdService::beginFrame() {
  if (loadDone(interstitial_)) report(rt::AdEventType::kInterstitialLoaded);
  if (loadDone(rewarded_)) report(rt::AdEventType::kRewardedLoaded);
  if (loadDone(banner_)) report(rt::AdEventType::kBannerLoaded);
  if (rewarded_.state == State::kShowing && countdown_ > 0) --countdown_;
}

std::vector<rt::AdEvent> SimulatedAdService::takeEvents() { return std::exchange(events_, {}); }

void SimulatedAdService::pointer(const rt::PointerEvent& event) {
  if (event.action != rt::PointerAction::kTap || !cardUp() || !closeButton_) return;
  const rt::Rect& b = closeButton_->box;
  // The button's box is relative to the point it is drawn at, so it is shifted by the same kCloseX
  // and kCloseY that drawOverlay uses.
  const rt::Rect box{kCloseX + b.left, kCloseY + b.top, kCloseX + b.right, kCloseY + b.bottom};
  if (box.contains(event.x, event.y)) close();
}

void SimulatedAdService::close() {
  if (interstitial_.state == State::kShowing) {
    interstitial_.state = State::kNone;
    // The state is already none here, so the request the ad controller makes on this event is
    // accepted.
    report(rt::AdEventType::kInterstitialClosed);
  }
  // The reward must be queued before the close: the ad controller lowers rewarded_viewed at the
  // close, and in the other order the flag would stay raised.
  if (rewarded_.state == State::kShowing) {
    // Paid as the card closes, so the player sees the boost come; closing
    // before the countdown ran out forfeits it.
    if (countdown_ == 0) report(rt::AdEventType::kReward);
    rewarded_.state = State::kNone;
    countdown_ = 0;
    report(rt::AdEventType::kRewardedClosed);
  }
}

void SimulatedAdService::drawOverlay(rt::Renderer& renderer) const {
  if (bannerShown_ && banner_.state == State::kReady && bannerImage_)
    renderer.drawImage(*bannerImage_, {.x = bannerX_, .y = bannerY_});
  const bool rewarded = rewarded_.state == State::kShowing;
  if (!cardUp()) return;
  if (const rt::ImageInfo* card = rewarded ? rewardedCard_ : interstitialCard_)
    renderer.drawImage(*card, {});
  if (closeButton_) renderer.drawImage(*closeButton_, {.x = kCloseX, .y = kCloseY});
  if (!rewarded) return;
  rt::TextStyle ink;
  ink.top = ink.bottom = kInk;
  // Rounded up, so the text never shows 0: 1 frame left gives (1 + kLogicRate - 1) / kLogicRate =
  // 1, and kLogicRate + 1 frames give 2.
  const int seconds = (countdown_ + rt::kLogicRate - 1) / rt::kLogicRate;
  renderer.drawText("main_font",
                    countdown_ > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned!",
                    rt::kCanvasWidth / 2.0, kCloseY, ink);
}

void SimulatedAdService::describe(nlohmann::json& out) const {
  out = {{"name", id_},
         {"interstitial", stateName(static_cast<int>(interstitial_.state))},
         {"rewarded", stateName(static_cast<int>(rewarded_.state))},
         {"banner", bannerShown_ ? stateName(static_cast<int>(banner_.state)) : "hidden"},
         {"countdown_frames", countdown_},
         {"test_mode", testMode_}};
}

}  // namespace game
