// The pictures the catalogue names one by one (its Look::kSprite rows): each
// function draws one of them, or one family of them, around the origin of
// the canvas it is given. sprites.cpp maps the names to these functions.
#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

// Scoring and completion effects (draw_effects.cpp).
void drawCompletionBurst(Canvas& c);
void drawStar(Canvas& c, bool warm);
void drawNumberEffect(Canvas& c, int points);
void drawLightEffect(Canvas& c);
void drawScoreCoinGold(Canvas& c);
void drawScoreCoinCover(Canvas& c);

// Buttons (draw_buttons.cpp).
enum class MenuAction { kContinue, kNext, kRestart, kHome };
void drawMenuButton(Canvas& c, MenuAction action, bool pressed);
void drawPlayButton(Canvas& c, bool pressed);
void drawAudioButton(Canvas& c, bool soundOn);
void drawPauseButton(Canvas& c, bool pressed);
void drawLevelButton(Canvas& c, int level, bool pressed);
// The outline of a world's level badge, centred on (0, y).
void levelBadgePath(cairo_t* cr, int world, double y);
enum class Boost { kExtraTry, kThaw, kSkip };
void drawBoostButton(Canvas& c, Boost boost, bool pressed);
void drawCloseButton(Canvas& c);
void drawIntroArrow(Canvas& c, int variant);

// Panels (draw_panels.cpp).
void drawEndPanel(Canvas& c, bool won);
void drawPausePanel(Canvas& c);
void drawMessageBox(Canvas& c);

// Whole screens (draw_title.cpp, draw_ads.cpp).
void drawSplashScreen(Canvas& c);
void drawMainMenu(Canvas& c);
void drawAdCard(Canvas& c, bool rewarded);
void drawAdBanner(Canvas& c);

// The level badges as progress shows them (draw_level_badges.cpp): a level
// still locked, the glow under the level to play next, the mark of one won.
void drawLockedLevelBadge(Canvas& c, int level);
void drawCurrentLevelGlow(Canvas& c);
void drawFinishedLevelMark(Canvas& c);

// The level map (draw_map.cpp) and its mascots (draw_mascots.cpp).
void drawMap(Canvas& c);
void drawPenguin(Canvas& c);
void drawPieMan(Canvas& c);

// Hazards (draw_hazards.cpp): frames 0..3 of the ice strips.
void drawIce(Canvas& c, int frame);
void drawIceBreaking(Canvas& c, int frame);
void drawHand(Canvas& c, bool fromRight);
void drawStolenSlice(Canvas& c, int subLevel);

// Draws the sprite row named `name`; throws std::runtime_error for a name
// with no drawing, so a new catalogue row cannot ship as an empty picture.
void drawSprite(Canvas& c, const std::string& name, int frame);

}  // namespace assetgen
