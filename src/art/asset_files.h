// Every file the game reads from its asset folder, so a missing or partly
// copied folder is found before a window opens: the catalogue's pictures,
// the sounds, the fonts and the icon.
#pragma once

#include <string>
#include <vector>

#include "art/catalogue.h"
#include "runtime/image_set.h"

namespace art {

// The names the game plays its sounds by, as sounds/NAME.wav holds them.
const std::vector<std::string>& soundNames();

// The program's icon, at the sizes the build draws (square, in pixels): the
// desktop's icon theme sizes, a phone's launcher sizes (48 to 192) and the
// web's (192, 512); and the size the window shows.
const std::vector<int>& iconSizes();
std::string iconFile(int size);
inline constexpr int kWindowIconSize = 128;

// A window's asset folder holds two sets: images/ at twice the canvas, for
// screens that show the canvas larger than its own size, and images-1x/ at
// the canvas's size, for the rest (a small phone, a desktop window), which
// then draws no more pixels than it shows.
const std::vector<rt::ImageSet>& windowImageSets();
// A page's folder, made for downloading, holds one set at the canvas's size,
// in images/.
const std::vector<rt::ImageSet>& pageImageSets();
// The sets this build of the game reads: the page's in a browser (and under
// node, which reads the page's folder), the window's elsewhere.
const std::vector<rt::ImageSet>& imageSets();

// Paths relative to the asset folder, pictures first (each set's in turn),
// then sounds, fonts and the window's icon.
std::vector<std::string> assetFiles(const Catalogue& catalogue,
                                    const std::vector<rt::ImageSet>& sets = imageSets());

}  // namespace art
