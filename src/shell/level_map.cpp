/*
 * Runs the scrolling level map: dragging sets the map's height directly, a flick left at release
 * is spent over the following steps, and each step clamps the result. The map's y is the state the
 * riders share; they read it in their own step and shift themselves by it, so nothing pushes
 * positions to them. At scene start the globals get the nominal places first, then the decorations
 * and the unlocked buttons are created from them. A tapped button waits on two timers, one to
 * restore its look and one to change scene.
 */
#include "shell/level_map.h"

#include <cmath>

#include "ads/ad_controller.h"
#include "game/audio_controller.h"
#include "game/level_table.h"
#include "shell/in_game_menu.h"
#include "shell/level_badges.h"
#include "shell/level_start.h"

namespace game {

namespace {

struct Nominal {
  double x, y;
};
constexpr Nominal kPenguen{514, 1112};
// Above the screen while the map rests: the map has to come down 600, to 1880, before this place
// reaches y 0.
constexpr Nominal kPieMan{514, -600};

double mapY(Game& game) {
  rt::Entity* map = game.world.first(game.kinds.map);
  return map ? map->y : kMapRest;
}

}  // namespace

void Map::onCreate() {
  x = 0;
  // Outside the scroll range; the clamp in onStep brings it to kMapRest at the first step.
  y = 0;
  setImage("map");
}

// Keeps the grabbed point under the finger: map at 1500 and finger at 900 store 600, so a finger
// at 950 puts the map at 1550. The limits are left to onStep.
void Map::onDragStart(double fingerY) { drag_offsetY = y - fingerY; }
void Map::onDrag(double fingerY) { y = fingerY + drag_offsetY; }
void Map::onDragEnd(double, double dy) { flickVelY = dy; }
// A finger on the screen stops a glide.
void Map::onHeld() { flickVelY = 0; }

void Map::onStep() {
  if (flickVelY != 0) {
    const double p = std::fabs(flickVelY), d = flickVelY > 0 ? 1 : -1;
    // A flick of 60 moves the map 10 pixels, the 57 left moves it 9.5, and so on. At 3 or less the
    // rest is dropped, so the subtraction can't cross zero and turn the glide around.
    if (p > flick_power_reduction_each_step) {
      y += p / flick_power_calibration * d;
      flickVelY -= flick_power_reduction_each_step * d;
    } else {
      flickVelY = 0;
    }
  }
  y = std::clamp(y, kMapRest, kMapTop);
}

void Map::onDraw(rt::SceneRenderer& renderer) {
  GameEntity::onDraw(renderer);
  drawLockedBadges(game, renderer, y);
}

void Map::fields(FieldVisitor& v) {
  v("drag_offsetY", drag_offsetY);
  v("flickVelY", flickVelY);
  v("flick_power_calibration", flick_power_calibration);
  v("flick_power_reduction_each_step", flick_power_reduction_each_step);
}

// The nominal place is where ride() puts a rider when the map is at kMapRest.
void MapRider::onCreate() {
  x = nominalX_;
  y = nominalY_;
  setImage(game.world.kindName(kind()));
}

void MapRider::ride() {
  x = nominalX_;
  // With the map at 1500, a nominal 1112 stands at 1332, 220 lower. With no map, mapY gives
  // kMapRest and the shift is zero.
  y = ridingY(mapY(game), nominalY_);
}

void MapRider::onStep() { ride(); }

LevelButton::LevelButton(Game& game, int position)
    : MapRider(game, game.kinds.levelButton[position], game.g.buttonX[position],
               game.g.buttonY[position]),
      position_(position) {}

void LevelButton::onCreate() {
  x = nominalX_;
  y = nominalY_;
  setImage("level" + std::to_string(art::wornButton(position_)) + "button");
}

void LevelButton::onTap() {
  setImage("level" + std::to_string(art::wornButton(position_)) + "buttonPressed");
  // Quick taps grow it in steps of 0.2 up to 1.6.
  if (rt::lessThan(scaleX, 1.6)) {
    scaleX += 0.2;
    scaleY += 0.2;
  }
  // Each tap pushes the start back; the release is due 70 frames earlier, so the button is back at
  // rest before the scene changes.
  setTimer(kGo, kStartDelay);
  setTimer(kRelease, kPressedFrames);
  playSound = SoundFlag::kRaised;
  audioController(game);
}

void LevelButton::onTimer(int i) {
  if (i == kRelease) {
    scaleX = scaleY = 1;
    setImage("level" + std::to_string(art::wornButton(position_)) + "button");
  } else if (i == kGo) {
    showInterstitial(game);
    // The code's digits name the scene: 23 is world 2, sub-level 3, "level23". The worn number
    // only picks the picture.
    const int code = chainCode(position_);
    game.world.gotoScene(levelSceneName(code / 10, code % 10));
  }
}

void LevelButton::onDraw(rt::SceneRenderer& renderer) {
  drawLevelButton(*this, position_, renderer);
}

void LevelButton::fields(FieldVisitor& v) { v("playSound", playSound); }

SoundRows LevelButton::sounds(const Game& game) {
  SoundRows rows;
  for (int p = 1; p <= chainLength(); ++p)
    rows.push_back(soundRow<&LevelButton::playSound>(game.kinds.levelButton[p], SoundFlag::kRaised,
                                                     "snd_levelButtonPressed", kButtonPriority));
  return rows;
}

void LevelButtonController::onCreate() { standAway(); }

void LevelButtonController::onSceneStart() {
  if (g.level == Level::kMap) mapButtonController(game);
}

void mapButtonController(Game& game) {
  Globals& g = game.g;
  // Has to come before the buttons, whose constructor reads its place from these arrays. Positions
  // count from 1, the shape's levels from 0.
  for (int p = 1; p <= chainLength(); ++p) {
    g.buttonX[p] = art::shape().levels[p - 1].mapX;
    g.buttonY[p] = art::shape().levels[p - 1].mapY;
  }
  g.penguenx = kPenguen.x;
  g.pengueny = kPenguen.y;
  g.pieManx = kPieMan.x;
  g.pieMany = kPieMan.y;
  rt::World& w = game.world;
  w.create<MapRider>(g.penguenx, g.pengueny, Depth::kMapRiders, game, game.kinds.penguen,
                     g.penguenx, g.pengueny);
  w.create<MapRider>(g.pieManx, g.pieMany, Depth::kMapRiders, game, game.kinds.pieMan, g.pieManx,
                     g.pieMany);
  // levelFinished is the furthest unlocked level, so that level gets a button too; position 0, a
  // code outside the chain, makes none.
  const int last = chainPosition(g.levelFinished);
  for (int p = 1; p <= last; ++p)
    w.create<LevelButton>(g.buttonX[p], g.buttonY[p], Depth::kMapRiders, game, p);
}

void Introduction::onCreate() { standAway(); }

void Introduction::onSceneStart() {
  if (g.levelFinished != 11) return;
  rt::World& w = game.world;
  // Tested before levelName, which buildMapScene leaves as it was and which may still be 11.
  if (g.level == Level::kMap) {
    w.create<IntroductionArrow>(358, 1096, Depth::kFront, game, game.kinds.introductionArrow3)
        .setTimer(IntroductionArrow::kGone, IntroductionArrow::kShownFrames);
  } else if (g.levelName == 11) {
    w.create<IntroductionArrow>(g.circleX[1] - 30, g.circleY[1] - 30, Depth::kFront, game,
                                game.kinds.introductionArrow2)
        .setTimer(IntroductionArrow::kGone, IntroductionArrow::kShownFrames);
  }
}

void IntroductionArrow::onCreate() { setImage(game.world.kindName(kind())); }

void IntroductionArrow::onStep() { ++age_; }

void IntroductionArrow::onDraw(rt::SceneRenderer& renderer) {
  // A gentle bob draws the eye; the tip never goes below where it points.
  if (!imageInfo()) return;
  // Between 0 and 8 pixels upwards; one bounce takes about 26 steps (pi / 0.12).
  const double bob = 8 * std::fabs(std::sin(age_ * 0.12));
  renderer.drawImage(*imageInfo(), {x, y - bob, scaleX, scaleY, alpha, 0});
}

void IntroductionArrow::onTimer(int i) {
  if (i == kGone) destroy();
}

void buildMapScene(Game& game) {
  rt::World& w = game.world;
  w.create<Map>(0, 0, Depth::kBackdrop, game);
  w.create<LevelButtonController>(kAwayX, kAwayY, Depth::kControllers, game);
  w.create<Introduction>(kAwayX, kAwayY, Depth::kControllers, game);
  w.create<BackButton>(kAwayX, kAwayY, Depth::kControllers, game);
  // LevelButtonController and Introduction compare this in onSceneStart, so it has to be set by
  // then.
  game.g.level = Level::kMap;
  hideBanner(game);
}

}  // namespace game
