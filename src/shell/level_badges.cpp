#include "shell/level_badges.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/level_table.h"
#include "shell/level_map.h"

namespace game {

namespace {

// The finished mark sits on the badge's top right, where it hides no digit.
constexpr double kMarkX = 36, kMarkY = -36;
// The glow breathes once every one and a half seconds.
constexpr double kGlowPeriod = 90;

const rt::ImageInfo* image(const Game& game, const std::string& name) {
  return game.world.catalogue().find(name);
}

enum class BadgeLook { kFinished, kCurrent, kLocked };

// The look of chain position `position` (1..chainLength()) when `furthest` is the
// furthest unlocked position (0 when progress names no level).
BadgeLook badgeLook(int position, int furthest) {
  if (position < furthest) return BadgeLook::kFinished;
  return position == furthest ? BadgeLook::kCurrent : BadgeLook::kLocked;
}

int furthestUnlocked(const Game& game) { return chainPosition(game.g.levelFinished); }

}  // namespace

void drawLockedBadges(Game& game, rt::SceneRenderer& renderer, double mapY) {
  const Globals& g = game.g;
  for (int p = furthestUnlocked(game) + 1; p <= chainLength(); ++p) {
    const rt::ImageInfo* badge =
        image(game, "level" + std::to_string(art::wornButton(p)) + "buttonLocked");
    if (badge) renderer.drawImage(*badge, {g.buttonX[p], ridingY(mapY, g.buttonY[p]), 1, 1, 1, 0});
  }
}

void drawLevelButton(GameEntity& button, int position, rt::SceneRenderer& renderer) {
  const BadgeLook look = badgeLook(position, furthestUnlocked(button.game));
  const double sx = button.scaleX, sy = button.scaleY, a = button.alpha;
  if (look == BadgeLook::kCurrent) {
    if (const rt::ImageInfo* glow = image(button.game, "levelButtonCurrent")) {
      const double phase =
          2 * std::numbers::pi * static_cast<double>(button.game.world.frameNumber()) / kGlowPeriod;
      const double grow = 1 + 0.06 * std::sin(phase);
      renderer.drawImage(*glow, {button.x, button.y, sx * grow, sy * grow,
                                 a * (0.85 + 0.15 * std::sin(phase)), 0});
    }
  }
  if (const rt::ImageInfo* face = button.imageInfo())
    renderer.drawImage(*face, {button.x, button.y, sx, sy, a, 0});
  if (look == BadgeLook::kFinished) {
    if (const rt::ImageInfo* mark = image(button.game, "levelButtonDone"))
      renderer.drawImage(*mark, {button.x + kMarkX * sx, button.y + kMarkY * sy, sx, sy, a, 0});
  }
}

}  // namespace game
