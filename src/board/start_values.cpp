/*
 * Clears the board's movement requests and tapped circle, and sets the flight speed and the layer
 * for placed parts.
 */
#include "board/start_values.h"

namespace game {

void boardStartValues(Game& game) {
  Globals& g = game.g;
  for (int k = 1; k <= 6; ++k) g.partMovement[k] = kNoCircle;
  g.bonusDonutMovement = kNoCircle;
  g.objectSpeed = 25;
  g.passivePartsLayer = Depth::kPlacedParts;
  g.whichCircleTapped = kNoCircle;
  g.spawnedPassive = KindCode{};
}

}  // namespace game
