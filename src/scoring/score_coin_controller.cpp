#include "scoring/score_coin_controller.h"

#include <nlohmann/json.hpp>

namespace game {

void ScoreCoinController::onCreate() {
  x = 360;
  y = 80;
  depth = -2;
  icedCircle = 0;
}

void ScoreCoinController::describe(nlohmann::json& f) const { f["icedCircle"] = icedCircle; }

}  // namespace game
