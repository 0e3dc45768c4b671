// The small ad entities a level scene holds: one adds the banner, two keep
// the ad controller's readiness flags in step with the service.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

// Adds the banner when the level is made; the ad controller moves it to the
// bottom centre once it has loaded.
class BannerController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "bannerController";
  explicit BannerController(Game& game) : GameEntity(game, game.kinds.bannerController) {}
  void onCreate() override;
};

// Every frame: an interstitial the service reports ready raises
// interstitial_loaded, even one whose load event was missed.
class InterstitialController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "interstitialController";
  explicit InterstitialController(Game& game)
      : GameEntity(game, game.kinds.interstitialController) {}
  void onCreate() override;
  void onStep() override;
};

// The same for rewarded videos and rewarded_loaded.
class RewardedController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "rewardedController";
  explicit RewardedController(Game& game) : GameEntity(game, game.kinds.rewardedController) {}
  void onCreate() override;
  void onStep() override;
};

}  // namespace game
