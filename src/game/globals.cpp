#include "game/globals.h"

#include <nlohmann/json.hpp>
#include <string>

namespace game {

void Globals::describe(nlohmann::json& out) const {
  out["level"] = level;
  out["subLevel"] = subLevel;
  out["levelName"] = levelName;
  for (int n = 1; n <= 6; ++n) {
    out["Circle" + std::to_string(n) + "x"] = circleX[n];
    out["Circle" + std::to_string(n) + "y"] = circleY[n];
  }
  out["CircleMainx"] = CircleMainx;
  out["CircleMainy"] = CircleMainy;
  out["randomNow"] = randomNow;
  for (int k = 1; k <= 6; ++k) out["part" + std::to_string(k) + "Movement"] = partMovement[k];
  out["bonusDonutMovement"] = bonusDonutMovement;
  out["whichCircleTapped"] = whichCircleTapped
                                 ? nlohmann::json("circle" + std::to_string(whichCircleTapped))
                                 : nlohmann::json(nullptr);
  out["spawned"] = spawned;
  out["spawnedMini"] = spawnedMini;
  out["spawnedPassive"] = spawnedPassive;
  out["objectSpeed"] = objectSpeed;
  out["passivePartsLayer"] = passivePartsLayer;
  out["emptyCirclePlaces"] = emptyCirclePlaces;
  out["circleTapped"] = circleTapped;
  out["animationOn"] = animationOn;
  out["animation1On"] = animation1On;
  out["shake"] = shake;
  out["collisionSoundPlay"] = collisionSoundPlay;
  out["scoreCount"] = scoreCount;
  out["tries"] = tries;
  out["tryNumber"] = tryNumber;
  out["gameOver"] = gameOver;
  out["newColor"] = {{"r", newColor.r}, {"g", newColor.g}, {"b", newColor.b}};
  out["iceNow"] = iceNow;
  out["levelFinishedControl"] = levelFinishedControl;
  out["partToPull"] = partToPull ? nlohmann::json(partToPull) : nlohmann::json(nullptr);
  out["takeNow"] = takeNow;
  out["gamePaused"] = gamePaused;
  out["audio"] = audio;
  out["audioX"] = audioX;
  out["audioY"] = audioY;
  out["levelFinished"] = levelFinished;
  for (int i = 1; i <= 15; ++i) {
    const std::string code = std::to_string((i - 1) / 5 + 1) + std::to_string((i - 1) % 5 + 1);
    out["button" + code + "x"] = buttonX[i];
    out["button" + code + "y"] = buttonY[i];
  }
  out["penguenx"] = penguenx;
  out["pengueny"] = pengueny;
  out["pieManx"] = pieManx;
  out["pieMany"] = pieMany;
}

}  // namespace game
