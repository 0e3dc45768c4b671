// All sound effects go through one routine: an entity raises a sound flag of
// its own and runs it; the routine plays what belongs to that flag and
// lowers it. With the sound off nothing plays and flags stay raised.
#pragma once

namespace game {

class Game;

void audioController(Game& game);

}  // namespace game
