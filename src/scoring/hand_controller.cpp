#include "scoring/hand_controller.h"

#include "scoring/hand.h"

namespace game {

void HandController::onCreate() { park(); }

void HandController::onTimer(int i) {
  if (i == kChance) handRandom(game);
  if (i == kSendHand) sendHand(game);
}

void HandController::fields(FieldVisitor& v) {
  v("randomHand", randomHand);
  v("circleToPullFrom", circleToPullFrom);
  v("whichCircleForHand", asCircle(whichCircleForHand));
  v("start", start);
}

}  // namespace game
