// The backdrops of the three worlds (720 x 1280, origin top left): a candy
// shop, an icy sky and a caramel bakery. They stay soft and low in contrast
// where the board stands, so the circles and slices read on top.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "draw.h"
#include "shapes.h"
#include "widgets.h"

namespace assetgen {

namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 1280;

// A circle given by centre and radius, used both for areas to keep clear and for the free places
// found between them.
struct Spot {
  double x, y, r;
};

// The floor along the bottom: its top edge shows just above the banner the
// ad service lays over y 1170 and below, and the boost buttons stand on it.
constexpr double kFloorTop = 1160;

// Where the two boost buttons stand, and the two places on the floor between
// them where each world puts its jars or crystals.
const Spot kBoostButtons[] = {{120, 1100, 72}, {600, 1100, 72}};
// Shared by boardSpots, candyJars and iceCrystals, so changing a value moves the object and the
// circle kept clear around it together.
const double kFloorItemsX[] = {255, 465};

// Where the board, the top bar, the boost buttons and the floor's things
// stand; backdrop details keep clear of them.
const std::vector<Spot>& boardSpots() {
  // Built once, on the first call, and handed out by reference afterwards. The first six circles
  // ring the seventh, the middle of the board.
  static const std::vector<Spot> kSpots = {{360, 300, 112},
                                           {590, 500, 112},
                                           {590, 800, 112},
                                           {360, 1000, 112},
                                           {130, 800, 112},
                                           {130, 500, 112},
                                           {360, 640, 128},
                                           {360, 82, 62},
                                           {634, 82, 56},
                                           {120, 1100, 72},
                                           {600, 1100, 72},
                                           {kFloorItemsX[0], 1120, 48},
                                           {kFloorItemsX[1], 1120, 48}};
  return kSpots;
}

// Free places for faint decorations, away from the board and each other.
std::vector<Spot> freeSpots(std::uint32_t seed, int wanted, double minR, double maxR, double top,
                            double bottom) {
  Dice dice(seed);
  std::vector<Spot> spots;
  // Draws random circles and keeps those that touch nothing. The cap on tries ends the search when
  // the space is full, so the result can hold fewer than `wanted` spots, or none.
  for (int tries = 0; tries < 4000 && static_cast<int>(spots.size()) < wanted; ++tries) {
    // Braces evaluate left to right, so x, y and radius use up the dice in that order; swapping
    // them changes the whole layout. Only the centre is held within the limits, so a spot near the
    // side may run off the picture.
    const Spot s{dice.range(20, kWidth - 20), dice.range(top, bottom), dice.range(minR, maxR)};
    bool clear = true;
    for (const Spot& o : boardSpots())
      clear = clear && std::hypot(s.x - o.x, s.y - o.y) > o.r + s.r + 6;
    // Spots keep 14 pixels from each other but only 6 from the board. A spot of radius 20 must
    // therefore be more than 112 + 20 + 6 = 138 from the centre of a ring circle.
    for (const Spot& o : spots) clear = clear && std::hypot(s.x - o.x, s.y - o.y) > o.r + s.r + 14;
    if (clear) spots.push_back(s);
  }
  return spots;
}

void polkaDots(cairo_t* cr, double spacing, double radius, Rgb colour, double alpha, double top,
               double bottom) {
  // Rows are half a spacing apart and odd rows shift by half a spacing, which staggers the dots.
  // With spacing 72, rows are 36 apart and odd ones start at x = 36.
  for (int row = 0; row * spacing * 0.5 + top < bottom; ++row) {
    const double y = top + row * spacing * 0.5;
    const double shift = (row % 2) * spacing * 0.5;
    for (double x = shift; x < kWidth + radius; x += spacing) circlePath(cr, x, y, radius);
  }
  setSource(cr, colour, alpha);
  cairo_fill(cr);
}

// A soft pool of light behind the board, so it lifts off the wallpaper.
void boardGlow(cairo_t* cr, Rgb colour, double alpha) {
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  // Full strength up to 60 from the centre, then fading to nothing at 560. Beyond that the last
  // stop carries on, and as its alpha is 0 the rest of the wallpaper stays unchanged.
  fillWith(cr, radial(360, 650, 60, 360, 650, 560,
                      {{0, colour, alpha}, {0.7, colour, alpha * 0.5}, {1, colour, 0}}));
}

void vignette(cairo_t* cr, Rgb colour, double alpha) {
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  // Leaves everything within 420 of the centre untouched. The corners lie about 734 away, so they
  // get (734 - 420) / 480, roughly 65 percent of `alpha`; full strength is never reached inside
  // the picture.
  fillWith(cr, radial(360, 640, 420, 360, 640, 900, {{0, colour, 0}, {1, colour, alpha}}));
}

// --- faint sweets ------------------------------------------------------------

void lollipop(cairo_t* cr, double x, double y, double r) {
  capsulePath(cr, x, y, x + 0.25 * r, y + 2 * r, 0.12 * r);
  cairo_fill(cr);
  circlePath(cr, x, y, r);
  cairo_fill(cr);
}

void wrappedCandy(cairo_t* cr, double x, double y, double r) {
  circlePath(cr, x, y, 0.6 * r);
  for (int side = -1; side <= 1; side += 2) {
    // The wrapper's outer corners lie about 1.1 r from the centre. At the largest radius
    // scatterSweets asks for, 30, that is 3 pixels past the spot, still within the 6 pixel gap
    // freeSpots leaves.
    cairo_move_to(cr, x + side * 0.5 * r, y);
    cairo_line_to(cr, x + side * r, y - 0.45 * r);
    cairo_line_to(cr, x + side * r, y + 0.45 * r);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void cookie(cairo_t* cr, double x, double y, double r) {
  // Under the even-odd rule a chip inside the disc counts twice and becomes a hole that shows the
  // wallpaper. The rule belongs to the context, so it is set back to winding below for the shapes
  // drawn later.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  circlePath(cr, x, y, r);
  const double chips[][2] = {{-0.4, -0.3}, {0.3, -0.45}, {0.1, 0.15}, {-0.3, 0.45}, {0.5, 0.35}};
  for (const auto& c : chips) circlePath(cr, x + c[0] * r, y + c[1] * r, 0.13 * r);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void snowflake(cairo_t* cr, double x, double y, double r) {
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    const double ex = x + r * std::cos(a), ey = y + r * std::sin(a);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    // Two twigs leave each arm at 55 percent of its length, 45 degrees to either side. All lines
    // go into one path and one stroke, so a translucent colour does not build up where they meet
    // at the centre.
    for (int side = -1; side <= 1; side += 2) {
      const double bx = x + 0.55 * r * std::cos(a), by = y + 0.55 * r * std::sin(a);
      const double b = a + side * kPi / 4;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + 0.35 * r * std::cos(b), by + 0.35 * r * std::sin(b));
    }
  }
  cairo_set_line_width(cr, std::max(1.5, r * 0.16));
  cairo_stroke(cr);
}

// Faint sweets scattered in the free corners of the wallpaper.
void scatterSweets(cairo_t* cr, int world, Rgb colour, double alpha) {
  const std::vector<Spot> spots =
      freeSpots(static_cast<std::uint32_t>(world * 7 + 1), 22, 16, 30, 150, 1140);
  int i = 0;
  for (const Spot& s : spots) {
    setSource(cr, colour, alpha);
    // Cycles through the four kinds, starting at a different one for each world: world 1 begins
    // with a wrapped candy, world 3 with a star. i has already moved on when the star uses it, so
    // that first star is turned by 0.2.
    switch ((i++ + world) % 4) {
      case 0:
        // The lollipop is shrunk and raised so that disc and stick fit the spot: the disc's top is
        // at s.y - s.r and the stick's end point at s.y + 0.8 * s.r.
        world == 2 ? snowflake(cr, s.x, s.y, s.r) : lollipop(cr, s.x, s.y - 0.4 * s.r, 0.6 * s.r);
        break;
      case 1:
        wrappedCandy(cr, s.x, s.y, s.r);
        break;
      case 2:
        world == 2 ? snowflake(cr, s.x, s.y, s.r * 0.8) : cookie(cr, s.x, s.y, 0.8 * s.r);
        break;
      default:
        starPath(cr, s.x, s.y, 0.75 * s.r, 0.35 * s.r, 0.2 * i);
        cairo_fill(cr);
        break;
    }
  }
}

// --- the top bar's signs ------------------------------------------------------

// A deep-coloured sign hung on the top bar, centred where the game writes a
// white text (`textHeight` tall) on it. Its gloss stays above the text.
void sign(Canvas& c, double cx, double cy, double w, double h, double textHeight, Rgb colour) {
  cairo_t* cr = c.cr.get();
  softShadow(c, darken(colour, 0.6), 0.4, 5, 0, 3, [&](cairo_t* l) {
    pillPath(l, cx, cy, w, h);
    cairo_fill(l);
  });
  pillPath(cr, cx, cy, w, h);
  fillWith(cr,
           linear(0, cy - h / 2, 0, cy + h / 2,
                  {{0, lighten(colour, 0.1)}, {0.5, colour}, {1, darken(colour, 0.12)}}),
           true);
  setSource(cr, darken(colour, 0.4));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  pillPath(cr, cx, cy, w - 5, h - 5);
  setSource(cr, {1, 1, 1}, 0.22);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  const double glossBottom = cy - textHeight / 2 - 2;
  const double glossTop = cy - h / 2 + 4;
  // Skips the gloss when too little room is left above the text. Both signs in topBarSigns come
  // out at exactly 3, for example 22 - 19 for the score, so a taller text or a lower sign would
  // lose its gloss.
  if (glossBottom - glossTop >= 3) {
    pillPath(cr, cx, (glossTop + glossBottom) / 2, w - h, glossBottom - glossTop);
    setSource(cr, {1, 1, 1}, 0.16);
    cairo_fill(cr);
  }
}

// The game writes the level's label at (225, 39) and the score at (500, 39)
// in white: each gets a sign dark enough to carry it over the awning,
// icicles or bunting.
void topBarSigns(Canvas& c, Rgb colour) {
  sign(c, 225, 39, 130, 36, 18, colour);
  sign(c, 500, 39, 112, 48, 30, colour);
}

// --- world 1: the candy shop ---------------------------------------------------

// A striped awning along the top with a scalloped hem.
void awning(Canvas& c, Rgb stripe, Rgb plain) {
  cairo_t* cr = c.cr.get();
  const double depth = 44, scallop = 40;
  // Kept as a function because the path is needed twice: once on the shadow's own recording
  // context and once on the canvas.
  const auto hem = [&](cairo_t* l) {
    cairo_move_to(l, 0, 0);
    cairo_line_to(l, kWidth, 0);
    cairo_line_to(l, kWidth, depth);
    // Runs right to left; each arc goes from its right end through the bottom to its left end,
    // where the next begins. Eighteen scallops of 40 fill the 720 width exactly, so a new size
    // should divide it too.
    for (double x = kWidth; x > 0; x -= scallop)
      cairo_arc(l, x - scallop / 2, depth, scallop / 2, 0, kPi);
    cairo_close_path(l);
  };
  softShadow(c, darken(stripe, 0.5), 0.35, 8, 0, 5, [&](cairo_t* l) {
    hem(l);
    cairo_fill(l);
  });
  hem(cr);
  setSource(cr, plain);
  cairo_fill_preserve(cr);
  // The clip gives the plain stripe rectangles the scalloped hem. Only cairo_restore lifts it
  // again, so anything drawn before that is cut to the awning.
  cairo_save(cr);
  cairo_clip(cr);
  // Stripes are one scallop wide and start on scallop boundaries, so each scallop is a single
  // colour, alternating along the hem.
  for (double x = 0; x < kWidth; x += 2 * scallop) {
    cairo_rectangle(cr, x, 0, scallop, depth + scallop);
    setSource(cr, stripe);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 0, kWidth, depth + scallop);
  fillWith(cr, linear(0, 0, 0, depth + scallop / 2,
                      {{0, darken(stripe, 0.2), 0.25},
                       {0.6, {1, 1, 1}, 0.15},
                       {1, darken(stripe, 0.3), 0.2}}));
  cairo_restore(cr);
}

// A counter along the bottom with a lit front edge.
void counter(Canvas& c, double top, Rgb wood, Rgb trim) {
  cairo_t* cr = c.cr.get();
  // The negative offset throws the shadow upwards onto the wallpaper; the part below the edge is
  // covered by the counter drawn next.
  softShadow(c, darken(wood, 0.5), 0.3, 10, 0, -4, [&](cairo_t* l) {
    cairo_rectangle(l, 0, top, kWidth, kHeight - top);
    cairo_fill(l);
  });
  cairo_rectangle(cr, 0, top, kWidth, kHeight - top);
  fillWith(cr, linear(0, top, 0, kHeight,
                      {{0, lighten(wood, 0.15)}, {0.1, wood}, {1, darken(wood, 0.18)}}));
  cairo_rectangle(cr, 0, top, kWidth, 14);
  fillWith(cr, linear(0, top, 0, top + 14, {{0, lighten(trim, 0.5)}, {1, trim}}));
  cairo_rectangle(cr, 0, top + 14, kWidth, 3);
  setSource(cr, darken(trim, 0.3), 0.5);
  cairo_fill(cr);
}

// Glass jars of round sweets standing on the counter between the boost
// buttons.
void candyJars(Canvas& c, std::initializer_list<Rgb> sweets, Rgb lid) {
  cairo_t* cr = c.cr.get();
  int i = 0;
  for (Rgb sweet : sweets) {
    // `sweets` may hold at most as many colours as kFloorItemsX has places, since i indexes it
    // unchecked. The foot is 4 below the floor's top, so the jar overlaps the counter's front edge
    // and must be drawn after it.
    const double x = kFloorItemsX[i++], bottom = kFloorTop + 4, w = 70, h = 64;
    const auto jar = [&](cairo_t* l) {
      roundedRectPath(l, x - w / 2, bottom - h, w, h, 16);
      cairo_fill(l);
    };
    softShadow(c, darken(lid, 0.5), 0.25, 5, 3, 3, jar);
    // Sweets first, then the glass over them.
    cairo_save(cr);
    roundedRectPath(cr, x - w / 2 + 3, bottom - h + 10, w - 6, h - 13, 13);
    cairo_clip(cr);
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 4; ++k) {
        // Odd rows shift by half a sweet, and rows are 14 apart for sweets 16 across, so they
        // nestle. The shifted row reaches x + 32, the inner wall, and the clip cuts what sticks
        // out.
        const double cx = x - 24 + k * 16 + (row % 2) * 8, cy = bottom - 10 - row * 14;
        circlePath(cr, cx, cy, 8);
        fillWith(cr, radial(cx - 3, cy - 3, 1, cx, cy, 8,
                            {{0, lighten(sweet, 0.6)}, {0.7, sweet}, {1, darken(sweet, 0.2)}}));
      }
    cairo_restore(cr);
    roundedRectPath(cr, x - w / 2, bottom - h, w, h, 16);
    setSource(cr, {1, 1, 1}, 0.25);
    cairo_fill_preserve(cr);
    setSource(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    capsulePath(cr, x - w / 2 + 10, bottom - h + 16, x - w / 2 + 10, bottom - 16, 3);
    setSource(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
    roundedRectPath(cr, x - w / 2 + 4, bottom - h - 10, w - 8, 14, 6);
    fillWith(cr,
             linear(0, bottom - h - 10, 0, bottom - h + 4,
                    {{0, lighten(lid, 0.4)}, {1, darken(lid, 0.15)}}),
             true);
    setSource(cr, darken(lid, 0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void candyShop(Canvas& c) {
  cairo_t* cr = c.cr.get();
  const Theme& t = theme(1);
  // Painted back to front: wallpaper, glow and faint sweets, then counter, jars and awning. The
  // jars need the counter beneath them, and the counter hides whatever runs past the floor line.
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  setSource(cr, t.light);
  cairo_fill(cr);
  for (double x = 0; x < kWidth; x += 72) cairo_rectangle(cr, x, 0, 36, kHeight);
  setSource(cr, mix(t.light, t.base, 0.22));
  cairo_fill(cr);
  // With the same 72 spacing as the stripes, which are 36 wide, the dots sit centred on the stripe
  // edges.
  polkaDots(cr, 72, 5, {1, 1, 1}, 0.55, 18, 1200);
  boardGlow(cr, {1, 1, 1}, 0.45);
  scatterSweets(cr, 1, t.base, 0.35);
  counter(c, kFloorTop, hex(0xf7a8c4), hex(0xffd1e1));
  candyJars(c, {hex(0xffe37a), hex(0xb9a6f5)}, t.base);
  awning(c, t.base, hex(0xfff7fa));
  vignette(cr, t.deep, 0.14);
  // Comes after the awning and the vignette, so the signs lie on top of the one and are not tinted
  // by the other.
  topBarSigns(c, hex(0xb3265f));
}

// --- world 2: the icy sky ------------------------------------------------------

void softCloud(cairo_t* cr, double x, double y, double w, double alpha) {
  // Each part is an x offset, a y offset and a radius, as fractions of w. They are filled as one
  // path, so the overlapping puffs keep an even alpha.
  const double parts[][3] = {
      {0, 0, 0.3}, {-0.32, 0.08, 0.22}, {0.32, 0.06, 0.24}, {0.12, -0.12, 0.22}};
  for (const auto& p : parts) circlePath(cr, x + p[0] * w, y + p[1] * w, p[2] * w);
  setSource(cr, {1, 1, 1}, alpha);
  cairo_fill(cr);
}

void icicles(Canvas& c, Rgb ice) {
  cairo_t* cr = c.cr.get();
  const auto shape = [&](cairo_t* l) {
    cairo_move_to(l, 0, 0);
    cairo_line_to(l, kWidth, 0);
    cairo_line_to(l, kWidth, 30);
    // Created inside the function so that the shadow and the ice both start from the same seed.
    // One shared outside would carry on between the two calls and give the shadow different
    // lengths.
    Dice dice(17);
    for (double x = kWidth; x > 0; x -= 30) {
      const double len = dice.range(14, 42);
      // Two mirrored curves meet in the tip, 15 from either side. The longest icicle ends at 30 +
      // 42 = 72, which is where the gradient below ends; change them together.
      cairo_curve_to(l, x - 6, 30, x - 12, 30 + len, x - 15, 30 + len);
      cairo_curve_to(l, x - 18, 30 + len, x - 24, 30, x - 30, 30);
    }
    cairo_close_path(l);
  };
  softShadow(c, darken(ice, 0.4), 0.3, 6, 0, 4, [&](cairo_t* l) {
    shape(l);
    cairo_fill(l);
  });
  shape(cr);
  fillWith(cr, linear(0, 0, 0, 72, {{0, hex(0xffffff)}, {0.45, lighten(ice, 0.6)}, {1, ice}}),
           true);
  setSource(cr, darken(ice, 0.2), 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A bank of snow for the floor, softly rolling along its top edge.
void snowBank(Canvas& c, Rgb ice) {
  cairo_t* cr = c.cr.get();
  const auto bank = [&](cairo_t* l) {
    cairo_move_to(l, 0, kHeight);
    for (double x = 0; x <= kWidth; x += 8)
      cairo_line_to(l, x, kFloorTop - 2 - 5 * std::sin(x / 61 + 0.8) - 3 * std::sin(x / 23));
    cairo_line_to(l, kWidth, kHeight);
    cairo_close_path(l);
  };
  softShadow(c, darken(ice, 0.3), 0.3, 8, 0, -3, [&](cairo_t* l) {
    bank(l);
    cairo_fill(l);
  });
  bank(cr);
  fillWith(cr, linear(0, kFloorTop - 12, 0, kHeight,
                      {{0, hex(0xffffff)}, {0.25, lighten(ice, 0.75)}, {1, lighten(ice, 0.35)}}));
}

// Ice crystals standing in the snow between the boost buttons.
void iceCrystals(cairo_t* cr, Rgb ice) {
  for (double x : kFloorItemsX) {
    // Each crystal is given by its x, the y of its foot and its height. It is a kite, widest at 30
    // percent of its height; the 50 tall one is 35 across.
    const double parts[][3] = {
        {x - 18, kFloorTop + 2, 30}, {x + 2, kFloorTop + 4, 50}, {x + 20, kFloorTop + 3, 34}};
    for (const auto& k : parts) {
      cairo_move_to(cr, k[0], k[1] - k[2]);
      cairo_line_to(cr, k[0] + 0.35 * k[2], k[1] - 0.3 * k[2]);
      cairo_line_to(cr, k[0], k[1]);
      cairo_line_to(cr, k[0] - 0.35 * k[2], k[1] - 0.3 * k[2]);
      cairo_close_path(cr);
      fillWith(cr,
               linear(k[0] - 10, 0, k[0] + 10, 0,
                      {{0, hex(0xffffff), 0.9}, {0.5, lighten(ice, 0.4), 0.9}, {1, ice, 0.9}}),
               true);
      setSource(cr, darken(ice, 0.25), 0.7);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
}

void icySky(Canvas& c) {
  cairo_t* cr = c.cr.get();
  const Theme& t = theme(2);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  fillWith(
      cr, linear(0, 0, 0, kHeight, {{0, hex(0xa8dcf7)}, {0.5, hex(0xd6f3f6)}, {1, hex(0xc3efe2)}}));
  // Soft diagonal light beams.
  for (int i = 0; i < 5; ++i) {
    // Each beam is 90 wide and leans 400 to the right on its way down. The first starts at -200 so
    // that the lower left is lit too.
    const double x = -200 + i * 220;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 90, 0);
    cairo_line_to(cr, x + 490, kHeight);
    cairo_line_to(cr, x + 400, kHeight);
    cairo_close_path(cr);
  }
  setSource(cr, {1, 1, 1}, 0.12);
  cairo_fill(cr);
  // A cloud is wider than its spot: radius 50 gives w = 130 and a reach of about 73 to the right.
  // Clouds can therefore slip behind the board's circles, unlike the sweets.
  for (const Spot& s : freeSpots(5, 9, 40, 70, 150, 1100)) softCloud(cr, s.x, s.y, 2.6 * s.r, 0.45);
  polkaDots(cr, 96, 3, {1, 1, 1}, 0.55, 20, 1150);
  boardGlow(cr, {1, 1, 1}, 0.35);
  scatterSweets(cr, 2, {1, 1, 1}, 0.75);
  snowBank(c, t.base);
  iceCrystals(cr, t.base);
  icicles(c, hex(0xbfe8f5));
  vignette(cr, t.deep, 0.12);
  topBarSigns(c, hex(0x22698f));
}

// --- world 3: the caramel bakery -----------------------------------------------

// Pennant bunting strung across the top.
void bunting(Canvas& c, const Theme& t) {
  cairo_t* cr = c.cr.get();
  const Rgb flags[] = {t.deep, hex(0xfff1da), t.accent, hex(0xffd36e)};
  // Height of the string at x: 18 at both sides, 40 in the middle. The flags take their top
  // corners from it too, so they tilt with the string.
  const auto sag = [](double x) { return 18 + 22 * std::sin(x / kWidth * kPi); };
  cairo_move_to(cr, 0, sag(0));
  for (double x = 0; x <= kWidth; x += 12) cairo_line_to(cr, x, sag(x));
  setSource(cr, hex(0x8a4b22), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  int i = 0;
  // Flags are 36 wide with gaps of 12. The fifteenth starts at 684 and ends exactly at the right
  // edge, 720.
  for (double x = 12; x < kWidth; x += 48, ++i) {
    const double y0 = sag(x), y1 = sag(x + 36);
    const auto flag = [&](cairo_t* l) {
      cairo_move_to(l, x, y0);
      cairo_line_to(l, x + 36, y1);
      cairo_line_to(l, x + 18, (y0 + y1) / 2 + 40);
      cairo_close_path(l);
      cairo_fill(l);
    };
    softShadow(c, hex(0x8a4b22), 0.3, 4, 0, 3, flag);
    // Set just before the flag is drawn, because `flag` fills with whatever source its context
    // holds; for the shadow only the coverage matters.
    setSource(cr, flags[i % 4]);
    flag(cr);
  }
}

void bakery(Canvas& c) {
  cairo_t* cr = c.cr.get();
  const Theme& t = theme(3);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  fillWith(cr, linear(0, 0, 0, kHeight, {{0, hex(0xffe6c4)}, {1, hex(0xffd3a1)}}));
  // Kitchen tiles: soft grout lines, every other tile a shade warmer.
  const double tile = 80;
  // The last row starts at 1120 and runs to 1200, past the floor line; the counter drawn later
  // covers the excess.
  for (int row = 0; row * tile < 1160; ++row)
    for (int col = 0; col * tile < kWidth; ++col)
      if ((row + col) % 2 == 0) cairo_rectangle(cr, col * tile, row * tile, tile, tile);
  setSource(cr, t.base, 0.12);
  cairo_fill(cr);
  for (double x = 0; x <= kWidth; x += tile) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 1160);
  }
  for (double y = 0; y < 1160; y += tile) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kWidth, y);
  }
  setSource(cr, {1, 1, 1}, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  boardGlow(cr, hex(0xfff6e8), 0.5);
  scatterSweets(cr, 3, t.deep, 0.14);
  counter(c, kFloorTop, hex(0xc98650), hex(0xe8aa6c));
  // Wood grain on the counter.
  for (int i = 0; i < 6; ++i) {
    // Six lines from 1195 to 1270, each waving by 3 and shifted in phase by i so that they do not
    // run parallel. They must follow the counter, which would otherwise paint over them.
    const double y = 1195 + i * 15;
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= kWidth; x += 40) cairo_line_to(cr, x, y + 3 * std::sin(x / 70 + i));
  }
  setSource(cr, hex(0x8a4b22), 0.18);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  bunting(c, t);
  vignette(cr, t.deep, 0.14);
  topBarSigns(c, hex(0x7d4322));
}

}  // namespace

// Expects a canvas of 720 x 1280 logical pixels with its origin at the top left. Any world other
// than 1 or 2 gets the bakery, so an unknown number raises no error.
void drawBackground(Canvas& c, int world) {
  switch (world) {
    case 1:
      candyShop(c);
      break;
    case 2:
      icySky(c);
      break;
    default:
      bakery(c);
      break;
  }
}

}  // namespace assetgen
