// Which image every piece, placed part, preview and circle shows, by world
// and sub-level. Each routine sets the image of a whole kind.
#pragma once

#include <string>

#include "game/globals.h"

namespace game {

class Game;

// Image names; "" where the world has no such image.
std::string partImage(int world, int subLevel, int kind);
std::string goldenImage(int world);
std::string previewImage(int world, int subLevel, Piece code);
std::string mainCircleImage(int world);
inline constexpr const char* kCircleImage = "circle1";

// The main circle and the six circles.
void spriteConstantsController(Game& game);
// Moving parts and the bonus donut, by `spawned` (by what exists in world 3).
void mainPartsSpriteController(Game& game);
// Placed parts and the bonus donut's mark, by the one just made, as
// `spawnedPassive` holds it (world 3: by what exists).
void passivePartsSpriteController(Game& game, KindCode placed);
// Previews, by `spawnedMini`.
void miniPartsSpriteController(Game& game);

}  // namespace game
