// The little pictures on buttons, as closed paths to fill (with the
// nonzero rule) and outline: each is centred on (x, y) and about 2 * s
// across. Like shapes.h they only build paths.
#pragma once

#include <cairo.h>

namespace assetgen {

void playIconPath(cairo_t* cr, double x, double y, double s);
// A circular arrow going round clockwise, its head at the top right.
void restartIconPath(cairo_t* cr, double x, double y, double s);
// A house with a chimney; the door is left for the caller to paint.
void houseIconPath(cairo_t* cr, double x, double y, double s);
void houseDoorPath(cairo_t* cr, double x, double y, double s);
void speakerIconPath(cairo_t* cr, double x, double y, double s);
// Sound waves to the right of a speaker drawn at (x, y) with the same s.
void soundWavesPath(cairo_t* cr, double x, double y, double s);
void crossIconPath(cairo_t* cr, double x, double y, double s);
void pauseIconPath(cairo_t* cr, double x, double y, double s);
void heartIconPath(cairo_t* cr, double x, double y, double s);
void iceCubeIconPath(cairo_t* cr, double x, double y, double s);
// A drop of water, pointed at the top.
void dropIconPath(cairo_t* cr, double x, double y, double s);
void flameIconPath(cairo_t* cr, double x, double y, double s);
// Two forward triangles and a bar: skip to the next piece.
void skipIconPath(cairo_t* cr, double x, double y, double s);
void giftIconPath(cairo_t* cr, double x, double y, double s);
// A fat arrow pointing right: on to the next level.
void arrowIconPath(cairo_t* cr, double x, double y, double s);
// A padlock, shut: its shackle a band over the body, a keyhole cut out.
void padlockIconPath(cairo_t* cr, double x, double y, double s);
// A tick, leaning right: done.
void checkIconPath(cairo_t* cr, double x, double y, double s);

}  // namespace assetgen
