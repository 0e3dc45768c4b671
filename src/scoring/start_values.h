// Scoring's globals as a level starts: tries, the game over, the goal, the
// ice and the hand.
#pragma once

#include "game/game.h"

namespace game {

void scoringStartValues(Game& game);

}  // namespace game
