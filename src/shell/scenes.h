// The scenes of the game and their order.
#pragma once

namespace game {

class Game;

// Adds every scene to the world, in the scene order.
void registerScenes(Game& game);

}  // namespace game
