// Where the SDL backend finds the game's files. The runtime knows nothing of
// the game's art catalogue, so the program hands in its font table.
#pragma once

#include <string>
#include <vector>

namespace rt::sdl {

struct FontFace {
  std::string name;  // as the game names it in drawText
  std::string file;  // a TrueType file
  int size = 0;      // in canvas pixels
};

struct AssetSources {
  std::string dir;  // holds images/NAME.png and sounds/NAME.ogg or .wav
  std::vector<FontFace> fonts;
};

}  // namespace rt::sdl
