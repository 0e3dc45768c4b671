// The model's positions and what a player sees, one read into the other, and
// whole levels played in the model by any player: the same players' win
// rates in the model and in the game tell how true the model is.
#pragma once

#include <cstdint>
#include <string>

#include "model.h"
#include "players.h"

namespace bots {

// The board, piece, preview, score and tries of a position, as on screen.
Sight sightOf(const Model& model, const Position& p);

// What a player reads off the screen; the generator's repeat count and the
// ice's state are not on it, and are the caller's to fill in.
Position positionOf(const Sight& s);

struct ModelRun {
  bool won = false;
  int halfPoints = 0;  // the score reached
};

// One level played through in the model, from its first piece, by a player
// new to it; with boosts as the bots' finger asks for them.
ModelRun playInModel(const Model& model, const std::string& player, std::uint64_t seed,
                     bool boosts = false);

}  // namespace bots
