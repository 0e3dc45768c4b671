#include "runtime/sdl/image_sets.h"

#include "runtime/geometry.h"

namespace rt::sdl {

int pickImageSet(const std::vector<ImageSet>& sets, double shownScale) {
  int fitting = -1, densest = -1;
  for (int i = 0; i < static_cast<int>(sets.size()); ++i) {
    const int scale = sets[static_cast<std::size_t>(i)].scale;
    if (densest < 0 || scale > sets[static_cast<std::size_t>(densest)].scale) densest = i;
    // A canvas shown exactly at a set's scale takes that set.
    if (!rt::lessThan(scale, shownScale) &&
        (fitting < 0 || scale < sets[static_cast<std::size_t>(fitting)].scale))
      fitting = i;
  }
  return fitting >= 0 ? fitting : densest;
}

}  // namespace rt::sdl
