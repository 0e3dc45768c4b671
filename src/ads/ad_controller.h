// The game's side of the ad service: made at app start, it lives for the
// whole run, starts the service, asks it for ads, and turns its events into
// a handful of flags that the map, the menus and the boost buttons read.
#pragma once

#include <string_view>

#include "ads/ad_settings.h"
#include "game/game.h"
#include "runtime/ad_service.h"
#include "runtime/frame_clock.h"

namespace game {

class AdController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "adController";
  explicit AdController(Game& game) : GameEntity(game, game.kinds.adController) {}

  enum Timer {
    kRetryRewarded = 0,  // a rewarded video that failed to load is asked for again
  };
  static_assert(rt::timerSlotsFit({kRetryRewarded}));

  // The app-start sequence.
  void onCreate() override;
  void onAdEvent(const rt::AdEvent& event) override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;

  // One reward pays for one boost: the reward event raises all three reward
  // flags, and a button that grants a boost lowers all three.
  void lowerRewardFlags();

  int interstitial_loaded = 0;
  int rewarded_loaded = 0;
  int rewarded_viewed = 0;  // earned and not yet used or closed
  int watched = 0;          // a reward waits for the skip button
  int watchedClean = 0;     // a reward waits for the extra-try and thaw button

  // After a failed load the next request waits this long; it doubles with
  // each failure up to the longest wait and is back to the first after a load.
  static constexpr int kFirstRetryFrames = rt::kLogicRate;
  static constexpr int kLongestRetryFrames = 60 * rt::kLogicRate;

  const AdIdentifiers& identifiers() const { return ids_; }

 private:
  int nextRetryFrames_ = kFirstRetryFrames;  // the wait after the next failed load
  void requestRewarded();
  void rewardedFailed(int errorCode);
  void rewardedClosed();
  void placeBanner();
  AdIdentifiers ids_;
};

// The one ad controller of the run, or nullptr before the app has started.
AdController* adController(Game& game);

// If an interstitial is loaded, it is shown; nothing ever waits for it.
void showInterstitial(Game& game);
// The banner is for the levels; menus and the map hide it.
void hideBanner(Game& game);

}  // namespace game
