/*
 * Plays the sounds whose flags are up, in the order of the served rows, and lowers each flag once
 * its sound is asked for. Only the first entity of a row's kind is looked at. The wrong-part sound
 * has no such row: its flag is a global, handled after the rows.
 */
#include "game/audio_controller.h"

#include <string>
#include <vector>

#include "game/game.h"

namespace game {

void SoundRoutine::run(Game& game) {
  if (game.g.audio != SoundSwitch::kOn) return;
  rt::Audio& audio = game.world.audio();
  bool tapRaised = false;
  for (const SoundRow& row : rows_) {
    GameEntity* e = game.first(row.kind);
    SoundFlag* flag = e ? row.flagIn(*e) : nullptr;
    if (!flag || *flag != row.value) continue;
    // The flag stays up, so a later run can play the sound; this works only if the tap row is
    // served before the row that waits for it.
    if (row.order == SoundRow::Order::kAfterTap && tapRaised) continue;
    if (row.order == SoundRow::Order::kTap) tapRaised = true;
    audio.play(row.sound, row.priority, false);
    *flag = SoundFlag::kLowered;
  }
  if (game.g.collisionSoundPlay == SoundFlag::kRaised &&
      game.world.exists(game.kinds.collisionChecker)) {
    audio.play("snd_wrongPart", kEffectPriority, false);
    game.g.collisionSoundPlay = SoundFlag::kLowered;
  }
}

std::vector<std::string> SoundRoutine::rowsOfAnotherClass(Game& game) const {
  std::vector<std::string> out;
  for (const SoundRow& row : rows_)
    if (GameEntity* e = game.first(row.kind); e && !row.flagIn(*e))
      out.push_back(game.world.kindName(row.kind) + "." + row.sound);
  return out;
}

void audioController(Game& game) { game.sound.run(game); }

}  // namespace game
