#include "shell/scenes.h"

#include "board/level_start.h"
#include "game/game.h"

namespace game {

void registerScenes(Game& game) {
  for (int world = 1; world <= 3; ++world)
    for (int sub = 1; sub <= 5; ++sub)
      game.world.addScene(levelSceneName(world, sub),
                          [&game, world, sub](rt::World&) { buildLevelScene(game, world, sub); });
}

}  // namespace game
