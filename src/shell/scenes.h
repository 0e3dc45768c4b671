// The scenes of the game and their order.
#pragma once

namespace game {

class Game;

// Adds every scene to the world, in the scene order, and gives the sound
// routine the kinds' sounds.
void registerScenes(Game& game);

}  // namespace game
