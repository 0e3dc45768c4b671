// The pictures of the game, one function per kind of picture. Each draws
// into a canvas whose user space is the catalogue's logical pixels with the
// picture's origin at (0, 0).
#pragma once

#include <filesystem>

#include "art/catalogue.h"
#include "canvas.h"
#include "palette.h"

namespace assetgen {

// What a slice is made of: the coloured topping and the baked part under it.
struct Materials {
  Rgb topping;
  Rgb base;      // dough, paper case or pastry
  Rgb baseDeep;  // its shaded side
  Rgb trim;      // cupcake sponge, pie lattice
  bool golden = false;
};
Materials slicesOf(int world, int subLevel, int kind);
Materials goldenOf(int world);

// One slice of a world's ring, in its kind's place around (0, 0).
void drawSlice(Canvas& c, int world, int kind, const Materials& m, bool withEmblem);

// The six slices of a world's ring in gold, with sparkles: the wild piece.
void drawGoldenRing(Canvas& c, int world);

// The kind emblem on a slice, about 2 * size across, in the topping's ink.
void drawEmblem(Canvas& c, int kind, double x, double y, double size, Rgb topping);

// Preview tiles (96 x 96): one slice, neighbouring slices, or the wild piece.
void drawPreview(Canvas& c, const art::Entry& e);

void drawPlate(Canvas& c);
void drawMainPlate(Canvas& c, int world);
void drawCloud(Canvas& c, int variant);
void drawBackground(Canvas& c, int world);

// A picture's surround (draw_surround.cpp): its shade, drawn from the
// picture itself, and the pattern tiles laid over shades.
void drawSurroundShade(Canvas& c, const art::Entry& shade);
void drawSurroundPattern(Canvas& c, const std::string& name);

// The program's icon at every size the game ships, as ASSETS/icons/*.png,
// once as a scalable SVG, and once full-bleed for launchers that cut it to
// a shape of their own.
void writeAppIcons(const std::filesystem::path& assetDir);
inline constexpr const char* kMaskableIconFile = "icons/sweet-rings-maskable-512.png";

// Draws frame `frame` of any catalogue row; throws std::runtime_error for a
// row it cannot draw.
void drawEntry(Canvas& c, const art::Entry& e, int frame);

}  // namespace assetgen
