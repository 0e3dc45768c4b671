// Tries: the try limit of each world.
#pragma once

namespace game {

class Game;

// The try limit of the current world: 20, 19, 18.
int tryLimit(int world);
// Sets `tryNumber` from `level`.
void tryNumberController(Game& game);

}  // namespace game
