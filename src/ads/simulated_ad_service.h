// A simulated ad service, the default on desktop: ads load a few seconds
// after they are requested, an interstitial is a full-screen card the player
// closes, a rewarded video is a card with a countdown whose reward is paid
// when the player closes it after the countdown ran out, and the banner is a
// strip at the bottom. It draws its cards over the game's frame with
// catalogue images, and while a card is up the pointer is the card's. Time
// is counted in logic frames, so runs stay repeatable.
#pragma once

#include <string>
#include <vector>

#include "ads/ad_settings.h"
#include "runtime/ad_service.h"

namespace game {

class SimulatedAdService : public rt::AdService {
 public:
  SimulatedAdService(const rt::ImageCatalogue& catalogue, const SimulatedAdTiming& timing);

  const std::string& id() const override { return id_; }
  void initialise(const std::string& interstitialUnit, const std::string& appId) override;
  void requestInterstitial() override;
  void showInterstitial() override;
  bool interstitialReady() const override { return interstitial_.state == State::kReady; }
  void requestRewarded(const std::string& rewardedUnit) override;
  void showRewarded() override;
  bool rewardedReady() const override { return rewarded_.state == State::kReady; }
  void addBanner(const std::string& bannerUnit, int sizeOption) override;
  void hideBanner() override { bannerShown_ = false; }
  void moveBanner(double x, double y) override;
  double bannerWidth() const override;
  double bannerHeight() const override;
  double displayWidth() const override;
  double displayHeight() const override;
  void setTestMode(bool on, const std::string& testDevice) override;

  void beginFrame() override;
  std::vector<rt::AdEvent> takeEvents() override;
  bool takesPointer() const override { return cardUp(); }
  void pointer(const rt::PointerEvent& event) override;
  // Both cards may be closed at any time; the reward is paid only after
  // the countdown, whichever way the card is closed.
  void back() override { close(); }
  bool showsCards() const override { return true; }
  void drawOverlay(rt::Renderer& renderer) const override;
  void describe(nlohmann::json& out) const override;

  // Where the close button of a card stands, in canvas pixels.
  static constexpr double kCloseX = 650;
  static constexpr double kCloseY = 70;

 private:
  enum class State { kNone, kLoading, kReady, kShowing };
  struct Ad {
    State state = State::kNone;
    int framesLeft = 0;  // of the load
  };
  bool cardUp() const;
  void load(Ad& ad);
  bool loadDone(Ad& ad);
  void report(rt::AdEventType type);
  void close();

  std::string id_ = "simulated";
  SimulatedAdTiming timing_;
  const rt::ImageInfo* interstitialCard_;
  const rt::ImageInfo* rewardedCard_;
  const rt::ImageInfo* bannerImage_;
  const rt::ImageInfo* closeButton_;
  Ad interstitial_, rewarded_, banner_;
  bool bannerShown_ = false;
  double bannerX_ = 0, bannerY_ = 0;
  int countdown_ = 0;  // frames of the rewarded video still to watch
  bool testMode_ = false;
  std::vector<rt::AdEvent> events_;
};

}  // namespace game
