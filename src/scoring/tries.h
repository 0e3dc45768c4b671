// Tries: the try limit of each world, and the count of tries used, which
// every other folder changes through the requests here.
#pragma once

namespace game {

class Game;

// The try limit of a world (art/level_shape.h), 0 for no world.
int tryLimit(int world);
// Sets `tryNumber` from `level`.
void tryNumberController(Game& game);

// An accepted circle tap has cost a try; the game-over test runs on it (a
// tap that costs nothing does not put the end off).
void useTry(Game& game);
// A try bought with a rewarded video is given back.
void giveBackTry(Game& game);
// Every try is back: a completion, or a level's end or start.
void restoreTries(Game& game);

}  // namespace game
