// The gate of play, `gamePaused`: whoever holds play up or lets it go again
// says so here, from whichever folder it is. The gate freezes nothing; the
// circles' taps, the boost buttons and the ice consult it.
#pragma once

#include "game/game.h"

namespace game {

// Play is held: the pause menu is on its way, an end menu is up, or the hand
// is out.
inline void holdPlay(Game& game) { game.g.gamePaused = Paused::kBusy; }
// The pause menu is up; its resume button or the menu button closes it.
inline void holdPlayUnderPauseMenu(Game& game) { game.g.gamePaused = Paused::kMenuOpen; }
// Play goes on: a level starts, the pause menu closes, the hand has left.
inline void resumePlay(Game& game) { game.g.gamePaused = Paused::kPlaying; }

}  // namespace game
