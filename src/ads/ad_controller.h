// The game's side of the ad service: made at app start, it lives for the
// whole run and knows whether an interstitial is ready.
#pragma once

#include "game/game.h"

namespace game {

class AdController : public GameEntity {
 public:
  explicit AdController(Game& game) : GameEntity(game, "adController") {}
  void onCreate() override;
  void describe(nlohmann::json& fields) const override;

  int interstitial_loaded = 0;
  int rewarded_loaded = 0;
};

// If an interstitial is loaded, it is shown; nothing ever waits for it.
void showInterstitial(Game& game);
// The banner is for the levels; menus and the map hide it.
void hideBanner(Game& game);

}  // namespace game
