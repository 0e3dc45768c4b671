// What the SDL backends read from the asset folder: the pictures, the
// sounds, the game's fonts and, for a window that shows one, its icon. Only
// the files that build SDL backends include it.
#pragma once

#include <string>

#include "runtime/sdl/assets.h"

namespace app {

rt::sdl::AssetSources assetSources(const std::string& dir, bool windowIcon);

}  // namespace app
