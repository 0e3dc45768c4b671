// The hand's controller: every placed part gives the hand its chance.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class HandController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "handController";
  explicit HandController(Game& game) : GameEntity(game, game.kinds.handController) {}

  enum Timer {
    kSendHand = 0,  // a hand is sent to a circle holding parts (none: again next frame)
    kChance = 1,    // a part was placed: the hand's chance is drawn
  };
  static_assert(rt::timerSlotsFit({kSendHand, kChance}));

  void onCreate() override;
  void onTimer(int i) override;
  // Every placed part gives the hand its chance, a frame later.
  void onPartPlaced() override;
  void fields(FieldVisitor& v) override;

  int randomHand = 0;                  // the last chance drawn after a placement
  int circleToPullFrom = 0;            // the circle drawn for the hand, minus one (0..5)
  int whichCircleForHand = kNoCircle;  // the circle the hand was sent to
  int start = 0;                       // 1 while a hand flies in toward that circle
};

// The level's hand controller, or nullptr.
HandController* handController(Game& game);

}  // namespace game
