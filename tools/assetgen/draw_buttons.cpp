// The game's buttons: the pause menu's pills, the big PLAY, round icon
// buttons, the level badges of the map, the rewarded boosts and the arrows
// of the first levels' lessons. Every button has the same candy build (see
// drawRaisedButton) so a held one reads as the same button pushed in.
#include <cmath>
#include <string>

#include "icons.h"
#include "palette.h"
#include "shapes.h"
#include "sprites.h"
#include "widgets.h"

namespace assetgen {

namespace {

const Rgb kGo = hex(0x52cc7a);     // continue and play: go on
const Rgb kRetry = hex(0xffa43a);  // restart
const Rgb kHome = hex(0xff6f9e);   // back to the menus
const Rgb kSound = hex(0x5fb4f5);
const Rgb kPause = hex(0xb67cf2);

// A round raised button of radius r whose face rests a little above the
// origin, so face and side together stay centred on it.
double roundButton(Canvas& c, double r, Rgb face, bool pressed) {
  return drawRaisedButton(
      c, [r](cairo_t* cr, double dy) { circlePath(cr, 0, dy - kButtonLip / 2, r); }, face, pressed);
}

// A white icon outlined in the button's ink.
void buttonIcon(Canvas& c, Rgb face, const std::function<void(cairo_t*)>& shape) {
  drawIcon(c, shape, lighten(face, 0.4), ink(darken(face, 0.1)), 2.4);
}

}  // namespace

void drawMenuButton(Canvas& c, MenuAction action, bool pressed) {
  // The picture's origin stands where the menus place every button, 86 px
  // left of the pill's middle (the pill spans the whole 400 px picture).
  constexpr double kMiddle = 86, kWidth = 386, kHeight = 80;
  const Rgb face = action == MenuAction::kContinue || action == MenuAction::kNext ? kGo
                   : action == MenuAction::kRestart                               ? kRetry
                                                                                  : kHome;
  const double sink = drawRaisedButton(
      c,
      [](cairo_t* cr, double dy) {
        pillPath(cr, kMiddle, dy - kButtonLip / 2 - 1, kWidth, kHeight);
      },
      face, pressed);
  const double y = sink - kButtonLip / 2 - 1;
  cairo_t* cr = c.cr.get();
  // The icon sits in a round socket at the pill's left end.
  const double ix = kMiddle - kWidth / 2 + kHeight / 2 + 2;
  circlePath(cr, ix, y, 29);
  fillWith(cr, radial(ix, y + 4, 8, ix, y, 30, {{0, darken(face, 0.05)}, {1, darken(face, 0.25)}}));
  circlePath(cr, ix, y + 1, 28.5);
  setSource(cr, {1, 1, 1}, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const char* label = "CONTINUE";
  switch (action) {
    case MenuAction::kContinue:
      buttonIcon(c, face, [&](cairo_t* l) { playIconPath(l, ix, y, 17); });
      break;
    case MenuAction::kNext:
      label = "NEXT";
      buttonIcon(c, face, [&](cairo_t* l) { arrowIconPath(l, ix, y, 18); });
      break;
    case MenuAction::kRestart:
      label = "RESTART";
      buttonIcon(c, face, [&](cairo_t* l) { restartIconPath(l, ix, y, 19); });
      break;
    case MenuAction::kHome:
      label = "HOME";
      buttonIcon(c, face, [&](cairo_t* l) { houseIconPath(l, ix, y, 18); });
      houseDoorPath(cr, ix, y, 18);
      setSource(cr, darken(face, 0.2));
      cairo_fill(cr);
      break;
  }
  Lettering l = buttonLettering(40, face);
  l.maxWidth = 250;
  drawLettering(c, label, ix + 34 + (kMiddle + kWidth / 2 - 30 - ix - 34) / 2, y, l);
}

void drawPlayButton(Canvas& c, bool pressed) {
  const double sink = drawRaisedButton(
      c, [](cairo_t* cr, double dy) { pillPath(cr, 0, dy - kButtonLip / 2 - 2, 296, 118); }, kGo,
      pressed);
  const double y = sink - kButtonLip / 2 - 2;
  buttonIcon(c, kGo, [&](cairo_t* l) { playIconPath(l, -90, y, 23); });
  Lettering l = buttonLettering(62, kGo);
  drawLettering(c, "PLAY", 24, y, l);
}

void drawAudioButton(Canvas& c, bool soundOn) {
  const double y = roundButton(c, 45, kSound, false) - kButtonLip / 2;
  if (soundOn) {
    buttonIcon(c, kSound, [&](cairo_t* l) {
      speakerIconPath(l, -8, y, 26);
      soundWavesPath(l, -8, y, 26);
    });
  } else {
    buttonIcon(c, kSound, [&](cairo_t* l) { speakerIconPath(l, -14, y, 26); });
    drawIcon(
        c, [&](cairo_t* l) { crossIconPath(l, 20, y, 17); }, hex(0xff6b7d), ink(hex(0xd94a5e)),
        2.2);
  }
}

void drawPauseButton(Canvas& c, bool pressed) {
  const double y = roundButton(c, 41, kPause, pressed) - kButtonLip / 2;
  buttonIcon(c, kPause, [&](cairo_t* l) { pauseIconPath(l, 0, y, 20); });
}

void drawCloseButton(Canvas& c) {
  // The ad service's own button: plain and neutral, unlike the game's candy.
  cairo_t* cr = c.cr.get();
  softShadow(c, hex(0x000000), 0.35, 4, 0, 2, [](cairo_t* l) {
    circlePath(l, 0, 0, 38);
    cairo_fill(l);
  });
  circlePath(cr, 0, 0, 38);
  setSource(cr, hex(0x3d4047), 0.92);
  cairo_fill_preserve(cr);
  setSource(cr, {1, 1, 1}, 0.9);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, -13, -13);
  cairo_line_to(cr, 13, 13);
  cairo_move_to(cr, 13, -13);
  cairo_line_to(cr, -13, 13);
  setSource(cr, {1, 1, 1});
  cairo_stroke(cr);
}

void drawBoostButton(Canvas& c, Boost boost, bool pressed) {
  const Rgb face = boost == Boost::kExtraTry ? hex(0xff7aa6)
                   : boost == Boost::kThaw   ? hex(0x58bff2)
                                             : hex(0xffae3d);
  const double y = roundButton(c, 56, face, pressed) - kButtonLip / 2;
  switch (boost) {
    case Boost::kExtraTry:
      drawIcon(
          c, [&](cairo_t* l) { heartIconPath(l, -2, y - 2, 30); }, hex(0xff3d6a),
          ink(hex(0xd63a5e)), 2.6);
      break;
    case Boost::kThaw:
      drawIcon(
          c, [&](cairo_t* l) { iceCubeIconPath(l, -8, y + 2, 25); }, hex(0x9fdcff),
          ink(hex(0x3c8fcf)), 2.4);
      // A drop of melt water: the ice is thawing.
      drawIcon(
          c, [&](cairo_t* l) { dropIconPath(l, -2, y + 34, 6); }, hex(0x7cc8ff), ink(hex(0x3c8fcf)),
          1.6);
      drawIcon(
          c, [&](cairo_t* l) { flameIconPath(l, 20, y - 14, 17); }, hex(0xff8a2a),
          ink(hex(0xd9602a)), 2.2);
      break;
    case Boost::kSkip:
      buttonIcon(c, face, [&](cairo_t* l) { skipIconPath(l, -2, y - 2, 30); });
      break;
  }
  drawVideoBadge(c, 34, y + 32, 26);
}

// Each world's badge has the edge of its bake: a glazed scallop, a frosted
// round with a snow cap, a crimped crust.
void levelBadgePath(cairo_t* cr, int world, double y) {
  if (world == 1)
    scallopedCirclePath(cr, 0, y, 47, 12, 3.5);
  else if (world == 2)
    circlePath(cr, 0, y, 46);
  else
    scallopedCirclePath(cr, 0, y, 47, 22, 2.5, kPi / 2);
}

void drawLevelButton(Canvas& c, int level, bool pressed) {
  const int world = (level - 1) / 5 + 1;
  const Theme& t = theme(world);
  cairo_t* cr = c.cr.get();
  const Rgb plain = mix(t.base, t.deep, world == 3 ? 0.2 : 0.3);
  // A held badge is lighter and glows, so the player sees the level opening.
  const Rgb face = pressed ? lighten(plain, 0.35) : plain;
  if (pressed) {
    circlePath(cr, 0, 0, 58);
    fillWith(cr,
             radial(0, 0, 40, 58,
                    {{0, hex(0xfff6c0), 1}, {0.45, hex(0xffe070), 0.8}, {1, hex(0xffd040), 0}}));
  }
  const auto shape = [world](cairo_t* l, double dy) {
    levelBadgePath(l, world, dy - kButtonLip / 2);
  };
  const double sink = drawRaisedButton(c, shape, face, pressed, false);
  const double y = sink - kButtonLip / 2;
  cairo_save(cr);
  shape(cr, sink);
  cairo_clip(cr);
  if (world == 1) {
    // Sprinkles round the glaze.
    const Rgb colours[] = {hex(0xffffff), hex(0xfff27a), hex(0x8fe3ff), hex(0xb8f58f)};
    for (int i = 0; i < 12; ++i) {
      const double a = 2 * kPi * (i + 0.5) / 12, r = 38, turn = a + 0.9;
      const double x0 = r * std::cos(a), y0 = y + r * std::sin(a);
      capsulePath(cr, x0 - 3 * std::cos(turn), y0 - 3 * std::sin(turn), x0 + 3 * std::cos(turn),
                  y0 + 3 * std::sin(turn), 1.4);
      setSource(cr, colours[i % 4]);
      cairo_fill(cr);
    }
  } else if (world == 2) {
    // A snow cap with round drips over the top of the badge.
    cairo_move_to(cr, -50, y - 50);
    cairo_line_to(cr, 50, y - 50);
    cairo_line_to(cr, 50, y - 24);
    for (int i = 0; i < 5; ++i) {
      const double x0 = 50 - i * 20;
      cairo_curve_to(cr, x0 - 5, y - 24 + (i % 2 ? 12 : 4), x0 - 15, y - 24 + (i % 2 ? 12 : 4),
                     x0 - 20, y - 24);
    }
    cairo_close_path(cr);
    setSource(cr, {1, 1, 1}, 0.85);
    cairo_fill(cr);
  } else {
    circlePath(cr, 0, y, 40);
    setSource(cr, darken(face, 0.25), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Lettering l = buttonLettering(52, face);
  l.outline = ink(darken(t.deep, 0.2));
  l.maxWidth = 66;
  drawLettering(c, std::to_string(level), 0, y + 2, l);
}

void drawIntroArrow(Canvas& c, int variant) {
  const Rgb colour = variant == 3 ? hex(0x4fd0a0) : hex(0xff5c93);
  // The origin is the tip; the arrow rises 112 px above it with a little
  // sideways swing in the shaft, as if drawn in one quick stroke.
  const auto shape = [](cairo_t* l) {
    cairo_new_sub_path(l);
    cairo_move_to(l, 0, -5);
    cairo_curve_to(l, -10, -16, -24, -30, -34, -40);
    cairo_curve_to(l, -37, -43, -35, -48, -30, -48);
    cairo_line_to(l, -13, -47);
    cairo_curve_to(l, -16, -70, -8, -92, -6, -108);
    cairo_curve_to(l, -5, -112, 13, -113, 14, -108);
    cairo_curve_to(l, 16, -92, 12, -70, 14, -47);
    cairo_line_to(l, 30, -48);
    cairo_curve_to(l, 35, -48, 37, -43, 34, -40);
    cairo_curve_to(l, 24, -30, 10, -16, 0, -5);
    cairo_close_path(l);
  };
  cairo_t* cr = c.cr.get();
  softShadow(c, darken(colour, 0.7), 0.35, 4, 2, 3, [&](cairo_t* l) {
    shape(l);
    cairo_set_line_width(l, 8);
    cairo_stroke_preserve(l);
    cairo_fill(l);
  });
  shape(cr);
  setSource(cr, {1, 1, 1});
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  setSource(cr, ink(colour));
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(-30, -110, 30, 0,
                      {{0, lighten(colour, 0.35)}, {0.6, colour}, {1, darken(colour, 0.15)}}));
  // A stroke of shine down the shaft's lit side.
  cairo_move_to(cr, -1, -104);
  cairo_curve_to(cr, -3, -90, -8, -72, -6, -55);
  setSource(cr, {1, 1, 1}, 0.7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace assetgen
