// Every file the game reads from its asset folder, so a missing or partly
// copied folder is found before a window opens: the catalogue's pictures,
// the sounds, the fonts and the icon.
#pragma once

#include <string>
#include <vector>

#include "art/catalogue.h"

namespace art {

// The names the game plays its sounds by, as sounds/NAME.wav holds them.
const std::vector<std::string>& soundNames();

// The program's icon, at the sizes the build draws (square, in pixels): the
// desktop's icon theme sizes, a phone's launcher sizes (48 to 192) and the
// web's (192, 512); and the size the window shows.
const std::vector<int>& iconSizes();
std::string iconFile(int size);
inline constexpr int kWindowIconSize = 128;

// Paths relative to the asset folder, pictures first, then sounds, fonts
// and the window's icon.
std::vector<std::string> assetFiles(const Catalogue& catalogue);

}  // namespace art
