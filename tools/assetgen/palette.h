// The game's colours: the slice palettes of every world and sub-level, the
// bakery materials (dough, paper, crust, gold) and each world's theme.
#pragma once

#include "canvas.h"

namespace assetgen {

// The colour of a kind (1..6) in a world's (1 donut, 2 cupcake, 3 pie)
// sub-level palette (1..5): glaze, frosting or fruit filling.
Rgb kindColour(int world, int subLevel, int kind);

// The baked parts around the coloured topping.
struct Bakery {
  Rgb dough = hex(0xf2c48d);  // donut base
  Rgb doughDeep = hex(0xc98545);
  Rgb paper = hex(0xfff6ee);   // cupcake case
  Rgb sponge = hex(0xe9b877);  // cupcake crumb peeking under the frosting
  Rgb crust = hex(0xf3c27a);   // pie pastry
  Rgb crustDeep = hex(0xc98a3e);
};
const Bakery& bakery();

// Gold of the wild piece, from its shadow to its shine.
struct Gold {
  Rgb deep = hex(0xa65f08);
  Rgb base = hex(0xf0b21e);
  Rgb light = hex(0xffd84a);
  Rgb shine = hex(0xfffbe8);
};
const Gold& gold();

// A world's theme for its plates and backdrop.
struct Theme {
  Rgb base;    // the dominant pastel
  Rgb light;   // a paler version for large areas
  Rgb deep;    // shading and outlines
  Rgb accent;  // a friendly contrasting colour for details
};
const Theme& theme(int world);

// Outline ink: a slightly darker, warmer take on a colour.
Rgb ink(Rgb c);

}  // namespace assetgen
