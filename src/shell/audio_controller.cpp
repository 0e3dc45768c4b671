/*
 * Turns raised sound flags into sounds, after placing the sound button for the current level.
 * Entities do not play these sounds themselves: they set a flag, and a run of audioController
 * finds the first entity of each row's kind, plays the row's sound if the flag holds the row's
 * value, and lowers the flag. With sound off, flags are neither played nor lowered, so one still
 * raised when sound returns is served by the next run.
 */
#include "shell/audio_controller.h"

#include "game/game.h"

namespace game {

namespace {

void placeAudioButton(Game& game);

// Ties one value of one flag to one sound. A flag may have several rows: ice's playSound gives
// snd_iceBegin at kRaised and snd_iceEnd at kIceBreaking.
struct SoundRow {
  const char* kind;
  const char* flag;
  int value;  // the flag's raised value
  const char* sound;
  int priority;
};

constexpr int kEffect = 10;
// For the level buttons' rows; playButton has the same sound but goes out at kEffect.
constexpr int kButton = 5;

// Served in this order; all raised flags are served in one run.
constexpr SoundRow kRows[] = {
    {"playButton", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kEffect},
    {"randomer", "playBonusDonutSound", SoundFlag::kRaised, "snd_bonusSound", kEffect},
    {"scoreCounter", "playSound", SoundFlag::kRaised, "snd_successfulCircle", kEffect},
    {"skipButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"skipButton", "playSound2", SoundFlag::kRaised, "snd_extraLife", kEffect},
    {"extraLifeButton", "playSound", SoundFlag::kRaised, "snd_inGameMenuButtons", kEffect},
    {"extraLifeButton", "playSound2", SoundFlag::kRaised, "snd_extraLife", kEffect},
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
    {"level11Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level12Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level13Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level14Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level15Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level21Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level22Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level23Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level24Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level25Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level31Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level32Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level33Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level34Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
    {"level35Button", "playSound", SoundFlag::kRaised, "snd_levelButtonPressed", kButton},
};

int* flagOf(Game& game, std::size_t row) {
  // Kind ids are looked up by name once per game and cached at the same index as their row in
  // kRows, so both must be walked with one index.
  if (game.soundRowKinds.empty())
    for (const SoundRow& r : kRows) game.soundRowKinds.push_back(game.world.kind(r.kind));
  // Only the first entity of a kind is asked; a flag raised on a second one is not seen. The cast
  // requires each kind named in kRows to be a GameEntity.
  auto* e = static_cast<GameEntity*>(game.world.first(game.soundRowKinds[row]));
  return e ? e->soundFlag(kRows[row].flag) : nullptr;
}

}  // namespace

void audioController(Game& game) {
  placeAudioButton(game);
  // Checked after the placing, so the button still shows the right picture and position while
  // sound is off.
  if (game.g.audio != SoundSwitch::kOn) return;
  rt::Audio& audio = game.world.audio();
  bool extraTryTapRaised = false;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const SoundRow& row = kRows[i];
    int* flag = flagOf(game, i);
    // A flag holding another value is left as it is, so that a later row for the same flag can
    // match it.
    if (!flag || *flag != row.value) continue;
    const std::string_view kind = row.kind, name = row.flag;
    // A grant sound raised together with its button's tap sound waits for
    // the next run.
    if (kind == "extraLifeButton" && name == "playSound2" && extraTryTapRaised) continue;
    // This works only while the playSound row stands before the playSound2 row. With both raised,
    // the first run plays the tap and skips the grant, whose flag stays raised; in the next run
    // the tap's flag is down, so the grant plays. A grant raised alone plays at once.
    if (kind == "extraLifeButton" && name == "playSound") extraTryTapRaised = true;
    audio.play(row.sound, row.priority, false);
    *flag = SoundFlag::kLowered;
  }
  // This flag is a global, not an entity's, so it has no row in the table. Without a
  // collisionChecker in the world it stays raised for a later run.
  if (game.g.collisionSoundPlay == SoundFlag::kRaised &&
      game.world.exists(game.kinds.collisionChecker)) {
    audio.play("snd_wrongPart", kEffect, false);
    game.g.collisionSoundPlay = SoundFlag::kLowered;
  }
}

namespace {

void placeAudioButton(Game& game) {
  rt::Entity* button = game.world.first(game.world.kind("audioButton"));
  // Without a button, audioX and audioY keep their old values.
  if (!button) return;
  Globals& g = game.g;
  if (g.level == Level::kMainMenu) {
    button->depth = -9999;
    // Only the globals change here; AudioButton::onSceneStart copies them into the button's x and
    // y after audioController returns.
    g.audioX = 500;
    g.audioY = 1010;
    button->setImage(g.audio == SoundSwitch::kOff ? "audioButtonPressed" : "audioButton");
  } else {
    // Out of sight on the map and in the levels, and on the splash screen,
    // where the one button of the run waits for the main menu.
    g.audioX = 900;
  }
}

}  // namespace

}  // namespace game
