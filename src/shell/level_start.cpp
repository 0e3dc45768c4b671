/*
 * Builds a level scene and gives it its opening state. Building places the entities in step order,
 * then records which level this is, sets up the circles and switches the music. The start values
 * of play come separately, from an entity's scene-start hook, and end with play being resumed. The
 * opening clouds are made by an effect entity and move and remove themselves from then on.
 */
#include "shell/level_start.h"

#include "ads/ad_scene_controllers.h"
#include "ads/extra_life_button.h"
#include "ads/skip_button.h"
#include "art/level_shape.h"
#include "board/circle.h"
#include "board/collision_checker.h"
#include "board/part.h"
#include "board/start_values.h"
#include "game/play_gate.h"
#include "pieces/art_tables.h"
#include "pieces/randomer.h"
#include "scoring/circle_animation.h"
#include "scoring/game_over.h"
#include "scoring/hand_controller.h"
#include "scoring/level_finish.h"
#include "scoring/score_coin_controller.h"
#include "scoring/score_counter.h"
#include "scoring/start_values.h"
#include "scoring/tries.h"
#include "shell/end_menus.h"
#include "shell/in_game_menu.h"
#include "shell/level_map.h"

namespace game {

void StartingVariables::onCreate() { standAway(); }

void StartingVariables::onSceneStart() {
  // Each folder sets its own globals, and none reads what another sets
  // here, so the order is free.
  piecesStartValues(game);
  boardStartValues(game);
  scoringStartValues(game);
  // Comes after the three sets of start values, so play resumes with them in place.
  resumePlay(game);
}

void StartingEffect::onCreate() {
  game.world.create<Cloud>(500, 250, Depth::kClouds, game, game.kinds.cloud1);
  game.world.create<Cloud>(170, 640, Depth::kClouds, game, game.kinds.cloud2);
  game.world.create<Cloud>(500, 1030, Depth::kClouds, game, game.kinds.cloud1);
}

void Cloud::onCreate() {
  // Both kinds share this class; the kind picks the picture here and the way out in onStep.
  alpha = 0.8;
  setImage(kind() == game.kinds.cloud1 ? "cloud1" : "cloud2");
}

void Cloud::onStep() {
  // Clouds part from the board: the right ones slide right, the left one left,
  // each gone once it has left the view the shake checker recorded.
  const CollisionChecker* checker = collisionChecker(game);
  // Without a checker the view counts as standing at 0: a right cloud then goes once past 1100, a
  // left one once below -300.
  const double viewX = checker ? checker->view_x : 0;
  if (kind() == game.kinds.cloud1) {
    direction = 0;
    speed = 10;
    if (x > viewX + 1100) destroy();
  } else {
    direction = 180;
    speed = 10;
    if (x < viewX - 300) destroy();
  }
}

// The map's buttons go to a level by this name and the scene list registers it by the same one, so
// both must keep using this function. The digits are joined without a separator: 2 and 3 give
// "level23", and a two-digit number could make two levels share a name.
std::string levelSceneName(int world, int subLevel) {
  return "level" + std::to_string(world) + std::to_string(subLevel);
}

void buildLevelScene(Game& game, int world, int subLevel) {
  rt::World& w = game.world;
  Globals& g = game.g;
  // Placed in the scene, in this order: the order of their per-frame steps.
  w.create<Prop>(0, 0, Depth::kBackdrop, game, game.kinds.levelBackground,
                 "levelBackground" + std::to_string(art::wornWorld(world)));
  w.create<StartingVariables>(0, 0, Depth::kControllers, game);
  w.create<Randomer>(0, 0, Depth::kControllers, game, creatingAccordingToSpawned);
  w.create<CollisionChecker>(0, 0, Depth::kControllers, game);
  w.create<ScoreCounter>(0, 0, Depth::kControllers, game);
  w.create<ScoreCoinController>(0, 0, Depth::kControllers, game);
  // The menu to open is handed in as a function, as it is for GameOverController below.
  w.create<LevelFinishController>(0, 0, Depth::kControllers, game, openLevelCompletedMenu);
  w.create<LevelTextController>(0, 0, Depth::kControllers, game);
  w.create<GameOverController>(0, 0, Depth::kControllers, game, openGameOverMenu);
  w.create<TapCountController>(0, 0, Depth::kTries, game, game.kinds.tapCountController);
  w.create<CircleAnimationController>(0, 0, Depth::kControllers, game);
  w.create<ExtraLifeButton>(0, 0, Depth::kControllers, game);
  w.create<SkipButton>(0, 0, Depth::kControllers, game);
  w.create<HandController>(0, 0, Depth::kControllers, game);
  w.create<MenuButtonInGame>(0, 0, Depth::kMenuButtonInGame, game);
  w.create<BackButton>(0, 0, Depth::kControllers, game);
  w.create<Introduction>(0, 0, Depth::kControllers, game);
  w.create<BannerController>(0, 0, Depth::kControllers, game);
  w.create<InterstitialController>(0, 0, Depth::kControllers, game);
  w.create<RewardedController>(0, 0, Depth::kControllers, game);

  // The scene's creation code.
  g.level = worldLevel(world);
  g.subLevel = subLevel;
  // World 2, sub-level 3 gives 23, the form the unlock chain's codes have; Introduction compares
  // it with 11 at scene start.
  g.levelName = 10 * world + subLevel;
  circleController(game, {.askForAnimation = askForTapAnimation, .useTry = useTry});
  spriteConstantsController(game);
  // The menu loop is stopped first so the two tracks don't play over each other; with sound off
  // neither call is made.
  if (g.audio == SoundSwitch::kOn) {
    w.audio().stop("snd_startMenuBackgroundMusicLoop");
    w.audio().play("snd_gamePlayBackgroundMusic", 5, true);
  }
  // This place doesn't position the clouds, which get fixed places of their own.
  w.create<StartingEffect>(360, 640, Depth::kClouds, game);
}

}  // namespace game
