#include "shell/scenes.h"

#include "art/level_shape.h"
#include "game/game.h"
#include "shell/front_scenes.h"
#include "shell/level_map.h"
#include "shell/level_start.h"
#include "shell/sound_table.h"

namespace game {

void registerScenes(Game& game) {
  game.sound.serve(soundTable(game));
  rt::World& w = game.world;
  // In the scene order: the next-level button follows it, so the level
  // scenes stand in the order of the unlock chain.
  w.addScene("splash_screen", [&game](rt::World&) { buildSplashScreen(game); });
  w.addScene("main_menu", [&game](rt::World&) { buildMainMenu(game); });
  w.addScene("map_menu", [&game](rt::World&) { buildMapScene(game); });
  for (const art::LevelShape& level : art::shape().levels) {
    const int world = level.code / 10, sub = level.code % 10;
    w.addScene(levelSceneName(world, sub),
               [&game, world, sub](rt::World&) { buildLevelScene(game, world, sub); });
  }
}

}  // namespace game
