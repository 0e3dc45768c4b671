// The board's globals as a level starts.
#pragma once

#include "game/game.h"

namespace game {

// No piece on its way, the pieces' speed and the placed parts' layer.
void boardStartValues(Game& game);

}  // namespace game
