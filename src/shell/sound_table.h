// The order the sound routine serves the kinds' sounds in: each kind gives
// its own rows, and this list says whose come first.
#pragma once

#include "game/game.h"

namespace game {

SoundRows soundTable(const Game& game);

}  // namespace game
