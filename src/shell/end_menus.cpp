#include "shell/end_menus.h"

#include <nlohmann/json.hpp>

#include "shell/audio_controller.h"

namespace game {

void EndMenu::open(const char* image) {
  x = 360;
  y = 640;
  setImage(image);
  g.tries = 0;
  playSound = 1;
}

void EndMenu::describe(nlohmann::json& f) const { f["playSound"] = playSound; }

int* EndMenu::soundFlag(std::string_view name) {
  return name == "playSound" ? &playSound : nullptr;
}

void GameOverMenu::onCreate() {
  open("gameOverMenu");
  audioController(game);
}

void LevelCompletedMenu::onCreate() {
  open("levelCompletedMenu");
  audioController(game);
}

}  // namespace game
