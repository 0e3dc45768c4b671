// The small things that stand about the level map's landscapes. Each is
// drawn standing on the ground at (x, y), `s` times its usual size, with a
// soft shadow under it.
#pragma once

#include "canvas.h"

namespace assetgen {

// World 1, the candy land.
void lollipopTree(Canvas& c, double x, double y, double s, Rgb colour);
void candyCane(Canvas& c, double x, double y, double s);
void gumdrop(Canvas& c, double x, double y, double s, Rgb colour);
// World 2, the mint glacier.
void snowyPine(Canvas& c, double x, double y, double s);
void iceCrystal(Canvas& c, double x, double y, double s);
void snowman(Canvas& c, double x, double y, double s);
// World 3, the caramel kitchen.
void cherryTree(Canvas& c, double x, double y, double s);
void littlePie(Canvas& c, double x, double y, double s);
void cookieStone(Canvas& c, double x, double y, double s);
// The sky above the last level: the backdrop of the map's top (y 0..2000),
// and what floats in it.
void mapSky(Canvas& c);
void cupcakeBalloon(Canvas& c, double x, double y, double s);
void lockedBadge(Canvas& c, double x, double y, double alpha);

}  // namespace assetgen
