#include "shell/progress.h"

#include "game/level_table.h"
#include "shell/progress_store.h"

namespace game {

namespace {

ProgressStore& progressStore(Game& game) {
  // The session opens it with the platform's hook; a game without one opens it here.
  if (!game.progress) game.progress = std::make_shared<ProgressStore>(game.saveDir);
  return *game.progress;
}

}  // namespace

// Read at once, before the first scene is built: a run that starts on the
// map or in a level shows the progress it has (a frame's wait would build
// the map from the start value, with the first-run arrow).
void SaveLoadController::onCreate() {
  standAway();
  g.levelFinished = progressStore(game).load();
}

void completedLevelController(Game& game) {
  const int finished = worldOf(game.g.level) * 10 + game.g.subLevel;
  const int position = chainPosition(finished);
  if (finished != game.g.levelFinished || position == 0 || position == chainLength()) return;
  game.g.levelFinished = chainCode(position + 1);
  progressStore(game).save(game.g.levelFinished);
}

}  // namespace game
