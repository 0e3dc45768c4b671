// Where the SDL backend finds the game's files. The runtime knows nothing of
// the game's art catalogue, so the program hands in its font table. Every
// file is opened through SDL's file functions, which on a phone also read
// from inside the app's package; an empty folder means the package itself.
#pragma once

#include <string>
#include <vector>

#include "runtime/sdl/image_sets.h"

namespace rt::sdl {

struct FontFace {
  std::string name;  // as the game names it in drawText
  std::string file;  // a TrueType file, relative to the asset folder
  int size = 0;      // in canvas pixels
};

struct AssetSources {
  std::string dir;  // holds the picture sets, sounds/NAME.ogg or .wav and the font files
  std::vector<FontFace> fonts;
  std::string icon = {};  // the window's icon, relative to dir; empty: none
  // Each holds every picture as FOLDER/NAME.png; a screen draws from the one
  // that fits its size (pickImageSet).
  std::vector<ImageSet> images = {{"images", 2}};
};

// A file of an asset folder.
inline std::string assetPath(const std::string& dir, const std::string& relative) {
  return dir.empty() ? relative : dir + '/' + relative;
}

}  // namespace rt::sdl
