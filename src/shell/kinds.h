// Interns every kind of the game in a world, from the names the kinds'
// classes carry: only the scenes' assembler sees them all.
#pragma once

#include "game/game.h"

namespace game {

Kinds internKinds(rt::World& w);

}  // namespace game
