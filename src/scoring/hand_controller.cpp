/*
 * Turns each placed part into a draw one frame later: onPartPlaced sets kChance, whose handRandom
 * may set kSendHand. sendHand sets that timer again while the circle it draws holds no part.
 */
#include "scoring/hand_controller.h"

#include "scoring/hand.h"

namespace game {

void HandController::onCreate() { standAway(); }

void HandController::onTimer(int i) {
  if (i == kChance) handRandom(game);
  if (i == kSendHand) sendHand(game);
}

void HandController::onPartPlaced() { setTimer(kChance, 1); }

HandController* handController(Game& game) {
  return static_cast<HandController*>(game.world.first(game.kinds.handController));
}

void HandController::fields(FieldVisitor& v) {
  v("randomHand", randomHand);
  v("circleToPullFrom", circleToPullFrom);
  v("whichCircleForHand", asCircle(whichCircleForHand));
  v("start", start);
}

}  // namespace game
