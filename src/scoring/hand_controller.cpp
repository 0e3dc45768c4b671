#include "scoring/hand_controller.h"

#include <nlohmann/json.hpp>

#include "scoring/hand.h"

namespace game {

void HandController::onCreate() {
  park();
  randomHand = 0;
  circleToPullFrom = 0;
  whichCircleForHand = 0;
  start = 0;
}

void HandController::onTimer(int i) {
  if (i == kChance) handRandom(game);
  if (i == kSendHand) sendHand(game);
}

void HandController::describe(nlohmann::json& f) const {
  f["randomHand"] = randomHand;
  f["circleToPullFrom"] = circleToPullFrom;
  f["whichCircleForHand"] = whichCircleForHand
                                ? nlohmann::json("circle" + std::to_string(whichCircleForHand))
                                : nlohmann::json(nullptr);
  f["start"] = start;
}

}  // namespace game
