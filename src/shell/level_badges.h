// How the map says where the player is: each level past the furthest
// unlocked one shows a locked badge on its plate, the furthest unlocked
// one stands in a glow, and the ones before it wear a finished mark; every
// badge shows its level's number. Drawing only: which levels are unlocked
// is progress's to say.
#pragma once

#include "game/game.h"
#include "runtime/scene_renderer.h"

namespace game {

// The locked badges of the map standing at `mapY`, one on each plate past
// the furthest unlocked level.
void drawLockedBadges(Game& game, rt::SceneRenderer& renderer, double mapY);

// A level button at its place: the glow under the current one, the button
// itself, the mark over a finished one.
void drawLevelButton(GameEntity& button, int position, rt::SceneRenderer& renderer);

}  // namespace game
