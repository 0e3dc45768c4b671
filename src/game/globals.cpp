/*
 * Names the global variables one by one to a visitor, so a dump is just that list run with a
 * writer. Plain values go in directly; references to a circle or an entity, and values with a JSON
 * form of their own, are wrapped first. The level lookup reads the same globals to find the table
 * row being played.
 */
#include "game/globals.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/fields.h"

namespace game {

void Globals::fields(FieldVisitor& v) {
  v("level", level);
  v("subLevel", subLevel);
  v("levelName", levelName);
  for (int n = 1; n <= 6; ++n) {
    v("Circle" + std::to_string(n) + "x", circleX[n]);
    v("Circle" + std::to_string(n) + "y", circleY[n]);
  }
  v("CircleMainx", CircleMainx);
  v("CircleMainy", CircleMainy);
  v("randomNow", randomNow);
  for (int k = 1; k <= 6; ++k) v("part" + std::to_string(k) + "Movement", partMovement[k]);
  v("bonusDonutMovement", bonusDonutMovement);
  v("whichCircleTapped", asCircle(whichCircleTapped));
  v("spawned", spawned);
  v("spawnedMini", spawnedMini);
  v("spawnedPassive", spawnedPassive);
  v("objectSpeed", objectSpeed);
  v("passivePartsLayer", passivePartsLayer);
  // The lambda reads the vector when the visitor calls it and writes it as a JSON array of slot
  // codes.
  v("emptyCirclePlaces", ShownField{[this](nlohmann::json& out) { out = emptyCirclePlaces; }});
  v("circleTapped", circleTapped);
  v("animationOn", animationOn);
  v("animation1On", animation1On);
  v("shake", shake);
  v("collisionSoundPlay", collisionSoundPlay);
  v("scoreCount", scoreCount);
  v("tries", tries);
  v("tryNumber", tryNumber);
  v("gameOver", gameOver);
  v("newColor", ShownField{[this](nlohmann::json& out) {
      out = {{"r", newColor.r}, {"g", newColor.g}, {"b", newColor.b}};
    }});
  v("iceNow", iceNow);
  v("levelFinishedControl", levelFinishedControl);
  v("partToPull", asEntity(partToPull));
  v("takeNow", takeNow);
  v("gamePaused", gamePaused);
  v("audio", audio);
  v("audioX", audioX);
  v("audioY", audioY);
  v("levelFinished", levelFinished);
  // Names come from the level code and values from the chain position: position 7 has code 22, so
  // buttonX[7] is listed as button22x.
  for (int i = 1; i <= chainLength(); ++i) {
    const std::string code = std::to_string(chainCode(i));
    v("button" + code + "x", buttonX[i]);
    v("button" + code + "y", buttonY[i]);
  }
  v("penguenx", penguenx);
  v("pengueny", pengueny);
  v("pieManx", pieManx);
  v("pieMany", pieMany);
}

// Scene codes below 1 become world 0, which no row has, so the splash screen, the main menu and
// the map give nullptr.
const LevelInfo* levelPlayed(const Globals& g) { return levelInfo(worldOf(g.level), g.subLevel); }

// A global left out of fields() is left out of dumps too.
void Globals::describe(nlohmann::json& out) const {
  FieldWriter writer(out);
  // The writer only reads; the list is one for reading and writing.
  const_cast<Globals*>(this)->fields(writer);
}

}  // namespace game
