#include "scoring/score_counter.h"

#include <nlohmann/json.hpp>

namespace game {

void ScoreCounter::onCreate() {
  x = kParkX;
  y = kParkY;
  depth = -1;
  g.scoreCount = 0;
}

void ScoreCounter::onStep() {
  noStars = game.world.exists(game.kinds.star) || game.world.exists(game.kinds.star2) ? 0 : 1;
}

void ScoreCounter::describe(nlohmann::json& f) const {
  f["scoreStar"] = scoreStar;
  f["halfScoreStar"] = halfScoreStar;
  f["scoreAlert"] = scoreAlert;
  f["noStars"] = noStars;
  f["whichCircleForNumberEffect"] = whichCircleForNumberEffect;
  f["playSound"] = playSound;
}

int* ScoreCounter::soundFlag(std::string_view name) {
  return name == "playSound" ? &playSound : nullptr;
}

}  // namespace game
