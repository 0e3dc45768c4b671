#include "shell/scenes.h"

#include <functional>

#include "art/level_shape.h"
#include "game/game.h"
#include "shell/front_scenes.h"
#include "shell/level_map.h"
#include "shell/level_start.h"

namespace game {

namespace {

using Build = std::function<void(Game&)>;

// Each scene's name and what builds it, in the scene order: the next-level
// button follows it, so the level scenes stand in the order of the unlock
// chain.
template <typename Each>
void eachScene(Each each) {
  each("splash_screen", Build(buildSplashScreen));
  each("main_menu", Build(buildMainMenu));
  each("map_menu", Build(buildMapScene));
  for (const art::LevelShape& level : art::shape().levels) {
    const int world = level.code / 10, sub = level.code % 10;
    each(levelSceneName(world, sub),
         Build([world, sub](Game& game) { buildLevelScene(game, world, sub); }));
  }
}

}  // namespace

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  eachScene([&names](const std::string& name, const Build&) { names.push_back(name); });
  return names;
}

void registerScenes(Game& game) {
  eachScene([&game](const std::string& name, Build build) {
    game.world.addScene(name, [&game, build = std::move(build)](rt::World&) { build(game); });
  });
}

}  // namespace game
