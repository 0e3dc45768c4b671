// Which of an asset folder's picture sets a screen draws from: the least
// dense one that still has a texture pixel for every pixel shown, so a
// small screen neither loads nor filters art it cannot show, and a dense
// one stays sharp. No SDL in this header.
#pragma once

#include <vector>

#include "runtime/image_set.h"

namespace rt::sdl {

// The index in `sets` for a canvas shown at `shownScale` output pixels per
// canvas pixel: the set of the smallest scale at or above it, else the
// densest. -1 when there are no sets.
int pickImageSet(const std::vector<ImageSet>& sets, double shownScale);

}  // namespace rt::sdl
