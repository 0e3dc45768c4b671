#include "shell/audio_controller.h"

#include "game/game.h"

namespace game {

namespace {

void placeAudioButton(Game& game);

struct SoundRow {
  const char* kind;
  const char* flag;
  int value;  // the flag's raised value
  const char* sound;
  int priority;
};

constexpr int kEffect = 10;
constexpr int kButton = 5;

// Served in this order; all raised flags are served in one run.
constexpr SoundRow kRows[] = {
    {"playButton", "playSound", 1, "snd_levelButtonPressed", kEffect},
    {"randomer", "playBonusDonutSound", 1, "snd_bonusSound", kEffect},
    {"scoreCounter", "playSound", 1, "snd_successfulCircle", kEffect},
    {"skipButton", "playSound", 1, "snd_inGameMenuButtons", kEffect},
    {"skipButton", "playSound2", 1, "snd_extraLife", kEffect},
    {"extraLifeButton", "playSound", 1, "snd_inGameMenuButtons", kEffect},
    {"extraLifeButton", "playSound2", 1, "snd_extraLife", kEffect},
    {"hand", "playSound", 1, "snd_hand", kEffect},
    {"menuButtonInGame", "playSound", 1, "snd_inGameMenuButtons", kEffect},
    {"inGameResumeButton", "playSound", 1, "snd_inGameMenuButtons", kEffect},
    {"inGameNextLevelButton", "playSound", 1, "snd_inGameMenuButtons", kEffect},
    {"inGameHomeButton", "playSound", 1, "snd_inGameMenuButtons", kEffect},
    {"inGameRestartButton", "playSound", 1, "snd_inGameMenuButtons", kEffect},
    {"levelCompletedMenu", "playSound", 1, "snd_nextLevel", kEffect},
    {"gameOverMenu", "playSound", 1, "snd_gameOver", kEffect},
    {"circle1", "circleTapped", 1, "snd_touchClick", kEffect},
    {"circle2", "circleTapped", 1, "snd_touchClick", kEffect},
    {"circle3", "circleTapped", 1, "snd_touchClick", kEffect},
    {"circle4", "circleTapped", 1, "snd_touchClick", kEffect},
    {"circle5", "circleTapped", 1, "snd_touchClick", kEffect},
    {"circle6", "circleTapped", 1, "snd_touchClick", kEffect},
    {"ice", "playSound", 1, "snd_iceBegin", kEffect},
    {"ice", "playSound", 2, "snd_iceEnd", kEffect},
    {"level11Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level12Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level13Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level14Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level15Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level21Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level22Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level23Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level24Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level25Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level31Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level32Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level33Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level34Button", "playSound", 1, "snd_levelButtonPressed", kButton},
    {"level35Button", "playSound", 1, "snd_levelButtonPressed", kButton},
};

int* flagOf(Game& game, std::size_t row) {
  if (game.soundRowKinds.empty())
    for (const SoundRow& r : kRows) game.soundRowKinds.push_back(game.world.kind(r.kind));
  auto* e = static_cast<GameEntity*>(game.world.first(game.soundRowKinds[row]));
  return e ? e->soundFlag(kRows[row].flag) : nullptr;
}

}  // namespace

void audioController(Game& game) {
  placeAudioButton(game);
  if (game.g.audio != 0) return;
  rt::Audio& audio = game.world.audio();
  bool extraTryTapRaised = false;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const SoundRow& row = kRows[i];
    int* flag = flagOf(game, i);
    if (!flag || *flag != row.value) continue;
    const std::string_view kind = row.kind, name = row.flag;
    // A grant sound raised together with its button's tap sound waits for
    // the next run.
    if (kind == "extraLifeButton" && name == "playSound2" && extraTryTapRaised) continue;
    if (kind == "extraLifeButton" && name == "playSound") extraTryTapRaised = true;
    audio.play(row.sound, row.priority, false);
    *flag = 0;
  }
  if (game.g.collisionSoundPlay == 1 && game.world.exists(game.kinds.collisionChecker)) {
    audio.play("snd_wrongPart", kEffect, false);
    game.g.collisionSoundPlay = 0;
  }
}

namespace {

void placeAudioButton(Game& game) {
  rt::Entity* button = game.world.first(game.world.kind("audioButton"));
  if (!button) return;
  Globals& g = game.g;
  if (g.level == -2) {
    button->depth = -9999;
    g.audioX = 500;
    g.audioY = 1010;
    button->setImage(g.audio == 1 ? "audioButtonPressed" : "audioButton");
  } else {
    // Out of sight on the map and in the levels, and on the splash screen,
    // where the one button of the run waits for the main menu.
    g.audioX = 900;
  }
}

}  // namespace

}  // namespace game
