// A picture set of an asset folder: what the art names among the files the
// game needs and what a backend draws from, so both speak of one thing.
#pragma once

#include <string>

namespace rt {

// A folder of every picture, drawn at `scale` times the game's image sizes.
struct ImageSet {
  std::string folder;  // relative to the asset folder
  int scale = 1;
};

}  // namespace rt
