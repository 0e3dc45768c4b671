// Where things stand: the depth layers of the scenes, from the back to the
// front (smaller depth is drawn in front), and the places outside the
// 720 x 1280 canvas where things wait out of sight.
#pragma once

namespace game {

namespace Depth {
inline constexpr double kBackdrop = 1000;     // a scene's backdrop, the splash screen, the map
inline constexpr double kCircles = 200;       // the six circles and the main circle
inline constexpr double kNumberEffect = 199;  // +1, +2, +3 of a partial clear
inline constexpr double kStarDonut = 99;      // the marker of a completed circle
inline constexpr double kPlacedParts = 40;    // the start value of passivePartsLayer
inline constexpr double kLight = 10;          // the light on a tapped circle
inline constexpr double kPiece = 9;        // the piece on the main circle or in flight; the preview
inline constexpr double kTries = 8;        // the remaining-tries number
inline constexpr double kControllers = 0;  // entities that draw nothing
inline constexpr double kScoreCounter = -1;  // the score number on the coin
inline constexpr double kScoreCoin = -2;     // the score meter, and the stars flying to it
inline constexpr double kMenuButtonInGame = -500;
inline constexpr double kIce = -990;
// Over the board, each in its own scene or moment.
inline constexpr double kClouds = -999;
inline constexpr double kHand = -999;
inline constexpr double kPauseMenu = -999;
inline constexpr double kMapRiders = -999;  // the level buttons and decorations on the map
inline constexpr double kEndMenus = -9998;  // game over, level completed
// In front of everything: the menus' buttons, the first-run arrows, the
// sound button, the remaining tries while they are highlighted.
inline constexpr double kFront = -9999;
}  // namespace Depth

// Out of sight: controllers that draw nothing stand here (standAway), and
// what places itself once made is made here.
inline constexpr double kAwayX = 800;
inline constexpr double kAwayY = 800;
// A boost button used up goes out of sight to the right, at its own height.
inline constexpr double kButtonAwayX = 800;
// The sound button outside the main menu.
inline constexpr double kSoundButtonAwayX = 900;

}  // namespace game
