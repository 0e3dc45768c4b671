// The parts of the game's interface shared by many pictures: raised candy
// buttons that sink when held, inked icons, ribbon banners and card panels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "canvas.h"
#include "lettering.h"

namespace assetgen {

// Builds a closed path, `dy` below its resting place.
using ShapeFn = std::function<void(cairo_t*, double dy)>;

// How far a raised button's coloured side shows below its face, and how far
// a held button's face sinks into it.
constexpr double kButtonLip = 6;
constexpr double kPressDepth = 3;

// A raised candy button of any shape: drop shadow, darker side, gradient
// face with a gloss and an inked outline. A held button is sunk
// kPressDepth into its side, with a smaller shadow, and darker unless the
// caller picks its own held colour. Returns how far the face moved, so
// labels and icons can move with it.
double drawRaisedButton(Canvas& c, const ShapeFn& shape, Rgb face, bool pressed,
                        bool darkerWhenHeld = true);

void pillPath(cairo_t* cr, double cx, double cy, double w, double h);

// An icon (a closed path, built by `shape`) in a white-to-tint fill with an
// inked outline and a small soft shadow, like a sticker on a button.
void drawIcon(Canvas& c, const std::function<void(cairo_t*)>& shape, Rgb tint, Rgb inkColour,
              double inkWidth);

// The small film badge of a boost that plays a rewarded ad first.
void drawVideoBadge(Canvas& c, double x, double y, double size);

// A ribbon banner across (cx, cy) with folded tails and its title on it.
void drawRibbon(Canvas& c, double cx, double cy, double width, double height, Rgb colour,
                const std::string& title, double textSize);

// A rounded card with a coloured frame and a cream inner panel.
struct CardStyle {
  Rgb frame;
  Rgb panel = hex(0xfff8f1);
  double border = 16;
  double radius = 44;
  double shadow = 14;  // blur of the drop shadow; it falls 0.7 of that below
};
void drawCard(Canvas& c, double x, double y, double w, double h, const CardStyle& s);

// A world's ring of slices centred on (x, y) at `scale` of its board size,
// with its first `slices` kinds in place (6: the whole ring).
void drawRingAt(Canvas& c, int world, int subLevel, double x, double y, double scale,
                int slices = 6);

// A small cartoon cloud `w` wide centred on (x, y): puffs lit from above.
void drawPuffCloud(Canvas& c, double x, double y, double w, double alpha = 1);

// Sprinkles scattered over a rectangle, skipping any point `keep` rejects.
void scatterSprinkles(cairo_t* cr, double x0, double y0, double x1, double y1, int count,
                      double alpha, std::uint32_t seed,
                      const std::function<bool(double, double)>& keep);

// The light lettering on the game's buttons: white with an inked outline.
Lettering buttonLettering(double size, Rgb face);

}  // namespace assetgen
