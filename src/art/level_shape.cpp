/*
 * Holds the shape in play, the shipped one until playBy swaps it, for the world lookups and level
 * count to read.
 */
#include "art/level_shape.h"

#include <stdexcept>

namespace art {

namespace {

const Shape* played = &kShippedShape;

}  // namespace

const Shape& shape() { return *played; }

void playBy(const Shape& other) {
  if (!wellFormed(other))
    throw std::invalid_argument("a level shape whose chain leaves its worlds");
  // Only the address is kept, so `other` must outlive its use.
  played = &other;
}

const WorldShape* worldShape(int world) {
  for (const WorldShape& w : played->worlds)
    if (w.world == world) return &w;
  return nullptr;
}

int wornWorld(int world) {
  const WorldShape* w = worldShape(world);
  return w ? w->wears : 0;
}

// Positions count from 1 and wrap: kShippedLevelCount + 1 gives 1 again.
int wornButton(int position) { return (position - 1) % kShippedLevelCount + 1; }

int levelCount() { return static_cast<int>(played->levels.size()); }

}  // namespace art
