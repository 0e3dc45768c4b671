// Players: each picks the circle the waiting piece goes to, from what it
// sees. A random one, a greedy one, and one that also reads the preview.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "view.h"

namespace bots {

using Rng = std::mt19937_64;

class Player {
 public:
  virtual ~Player() = default;
  virtual std::string_view name() const = 0;
  // The circle 1..6 to send the waiting piece to. Called only while a piece
  // waits; a circle where it does not fit sends it back (a try spent).
  virtual int choose(const Sight& s, Rng& rng) = 0;
};

// Does the waiting piece fit on circle n: not frozen, and none of its kinds
// lying there (the donut: a free place left)?
bool fits(const Sight& s, int n);
// Some circle takes the waiting piece.
bool anyFit(const Sight& s);

// "random", "greedy", "preview" or "search" (search.h); nullptr for another
// name.
std::unique_ptr<Player> makePlayer(std::string_view name);
const std::vector<std::string>& playerNames();

}  // namespace bots
