#include "ads/extra_life_button.h"

#include <nlohmann/json.hpp>

namespace game {

void ExtraLifeButton::onCreate() {
  x = 900;  // out of sight until the boost comes
  y = kParkY;
  extraLifeButtonTapped = 0;
  playSound = 0;
  playSound2 = 0;
}

void ExtraLifeButton::describe(nlohmann::json& f) const {
  f["extraLifeButtonTapped"] = extraLifeButtonTapped;
  f["playSound"] = playSound;
  f["playSound2"] = playSound2;
}

int* ExtraLifeButton::soundFlag(std::string_view name) {
  if (name == "playSound") return &playSound;
  if (name == "playSound2") return &playSound2;
  return nullptr;
}

}  // namespace game
