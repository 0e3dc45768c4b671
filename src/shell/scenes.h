// The scenes of the game and their order.
#pragma once

#include <string>
#include <vector>

namespace game {

class Game;

// Every scene's name in the scene order, known without making a game: the
// front scenes, then a level scene for each level of the shape played by.
std::vector<std::string> sceneNames();

// Adds every scene to the world, in the scene order.
void registerScenes(Game& game);

}  // namespace game
