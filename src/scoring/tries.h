// Tries: the try limit of each world.
#pragma once

namespace game {

class Game;

// The try limit of a world (art/level_shape.h), 0 for no world.
int tryLimit(int world);
// Sets `tryNumber` from `level`.
void tryNumberController(Game& game);

}  // namespace game
