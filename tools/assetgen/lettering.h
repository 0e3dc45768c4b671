// Candy lettering: words in Quicksand Bold with a gradient fill, a thick
// inked outline, an optional white sticker edge around it, a soft drop
// shadow and a gloss over the upper half, as on sweet wrappers.
#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

struct Lettering {
  double size = 40;     // font size in logical pixels
  Rgb top{1, 1, 1};     // fill at the top of the letters...
  Rgb bottom{1, 1, 1};  // ...and at their baseline
  Rgb outline = hex(0x6b2a4a);
  double outlineWidth = 0;  // 0: a sixth of the size
  double sticker = 0;       // width of a white edge outside the outline, 0 for none
  Rgb stickerColour{1, 1, 1};
  double shadow = 0.35;  // alpha of the drop shadow, 0 for none
  double gloss = 0.45;   // alpha of the shine at the top, 0 for none
  double maxWidth = 0;   // the size shrinks until the ink fits, 0 for no limit
};

// Selects the game's font at `size` on `cr`, for measuring.
void useLetteringFont(cairo_t* cr, double size);

// Builds the path of `text` centred on (cx, cy): horizontally on its ink,
// vertically on the capital height, so words with and without descenders
// line up. Returns the size actually used after fitting `maxWidth`.
double letteringPath(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                     double maxWidth = 0);

void drawLettering(Canvas& c, const std::string& text, double cx, double cy, const Lettering& l);

// Plain one-colour text centred like letteringPath, for small print.
void drawPlainText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                   Rgb colour, double alpha = 1);

}  // namespace assetgen
