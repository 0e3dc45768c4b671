#include "game/audio_controller.h"

#include <iterator>
#include <string>
#include <vector>

#include "art/level_shape.h"
#include "game/game.h"
#include "runtime/log.h"

namespace game {

namespace {

using Order = SoundRow::Order;

constexpr int kEffect = 10;
constexpr int kButton = 5;

// Served in this order, then a row for each level button; all raised flags
// are served in one run.
const SoundRow kFixedRows[] = {
    {"playButton", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kEffect},
    {"randomer", "playBonusDonutSound", SoundFlag::kRaised, "snd_bonusSound", kEffect},
    {"scoreCounter", "playSound", SoundFlag::kRaised, "snd_successfulCircle", kEffect},
    {"skipButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"skipButton", "playSound2", SoundFlag::kRaised, "snd_extraLife", kEffect},
    {"extraLifeButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect,
     Order::kTap},
    {"extraLifeButton", "playSound2", SoundFlag::kRaised, "snd_extraLife", kEffect,
     Order::kAfterTap},
    {"hand", "playSound", SoundFlag::kRaised, "snd_hand", kEffect},
    {"menuButtonInGame", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"inGameResumeButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"inGameNextLevelButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"inGameHomeButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"inGameRestartButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"levelCompletedMenu", "playSound", SoundFlag::kRaised, "snd_nextLevel", kEffect},
    {"gameOverMenu", "playSound", SoundFlag::kRaised, "snd_gameOver", kEffect},
    {"circle1", "circleTapped", SoundFlag::kRaised, "snd_touchClick", kEffect},
    {"circle2", "circleTapped", SoundFlag::kRaised, "snd_touchClick", kEffect},
    {"circle3", "circleTapped", SoundFlag::kRaised, "snd_touchClick", kEffect},
    {"circle4", "circleTapped", SoundFlag::kRaised, "snd_touchClick", kEffect},
    {"circle5", "circleTapped", SoundFlag::kRaised, "snd_touchClick", kEffect},
    {"circle6", "circleTapped", SoundFlag::kRaised, "snd_touchClick", kEffect},
    {"ice", "playSound", SoundFlag::kRaised, "snd_iceBegin", kEffect},
    {"ice", "playSound", SoundFlag::kIceBreaking, "snd_iceEnd", kEffect},
};

std::vector<SoundRow> rowsFor(const art::Shape& shape) {
  std::vector<SoundRow> all(std::begin(kFixedRows), std::end(kFixedRows));
  for (const art::LevelShape& level : shape.levels)
    all.push_back({"level" + std::to_string(level.code) + "Button", "playSound", SoundFlag::kRaised,
                   "snd_levelButtonPressed", kButton});
  return all;
}

}  // namespace

SoundRoutine::SoundRoutine(rt::World& world) : rows_(rowsFor(art::shape())) {
  const int known = world.kindCount();
  kinds_.reserve(rows_.size());
  for (const SoundRow& r : rows_) {
    kinds_.push_back(world.kind(r.kind));
    if (kinds_.back() >= known) rowsOfNoKind_.push_back(r.kind + "." + r.flag);
  }
  places_.assign(rows_.size(), kUnknown);
  for (const std::string& row : rowsOfNoKind_)
    rt::logError("sweet-rings: the sound table names no kind of the game: " + row);
}

int* SoundRoutine::flagOf(Game& game, std::size_t row) {
  GameEntity* e = game.first(kinds_[row]);
  if (!e) return nullptr;
  // Every entity of a kind lists the same fields: the flag's place, found by
  // name once, serves for the rest of the run.
  if (places_[row] == kUnknown) places_[row] = e->soundFlagPlace(rows_[row].flag);
  return e->soundFlagAt(places_[row]);
}

void SoundRoutine::run(Game& game) {
  if (game.g.audio != SoundSwitch::kOn) return;
  rt::Audio& audio = game.world.audio();
  bool tapRaised = false;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const SoundRow& row = rows_[i];
    int* flag = flagOf(game, i);
    if (!flag || *flag != row.value) continue;
    if (row.order == Order::kAfterTap && tapRaised) continue;
    if (row.order == Order::kTap) tapRaised = true;
    audio.play(row.sound, row.priority, false);
    *flag = SoundFlag::kLowered;
  }
  if (game.g.collisionSoundPlay == SoundFlag::kRaised &&
      game.world.exists(game.kinds.collisionChecker)) {
    audio.play("snd_wrongPart", kEffect, false);
    game.g.collisionSoundPlay = SoundFlag::kLowered;
  }
}

std::vector<std::string> SoundRoutine::rowsWithoutFlag(Game& game) const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (GameEntity* e = game.first(kinds_[i]); e && !e->soundFlag(rows_[i].flag))
      out.push_back(rows_[i].kind + "." + rows_[i].flag);
  return out;
}

void audioController(Game& game) { game.sound.run(game); }

}  // namespace game
