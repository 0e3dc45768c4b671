/*
 * Dresses a new preview by `spawnedMini`, which must be set before creation.
 */
#include "pieces/preview.h"

#include "pieces/art_tables.h"

namespace game {

void Preview::onCreate() { miniPartsSpriteController(game); }

}  // namespace game
