#include "shell/audio_button.h"

#include "game/audio_controller.h"

namespace game {

void AudioButton::onCreate() {
  persistent = true;
  g.audioX = 0;
  g.audioY = 0;
  setImage("audioButton");
}

void AudioButton::onSceneStart() {
  place();
  audioController(game);
  x = g.audioX;
  y = g.audioY;
}

void AudioButton::place() {
  if (g.level == Level::kMainMenu) {
    depth = Depth::kFront;
    g.audioX = 500;
    g.audioY = 1010;
    setImage(g.audio == SoundSwitch::kOff ? "audioButtonPressed" : "audioButton");
  } else {
    // Out of sight on the map and in the levels, and on the splash screen,
    // where the one button of the run waits for the main menu.
    g.audioX = kSoundButtonAwayX;
  }
}

void AudioButton::onTap() {
  rt::Audio& audio = game.world.audio();
  if (pressed == 0) {
    setImage("audioButtonPressed");
    audio.pauseAll();
    g.audio = SoundSwitch::kOff;
    pressed = 1;
  } else if (pressed == 1) {
    setImage("audioButton");
    pressed = 0;
    g.audio = SoundSwitch::kOn;
    if (audio.present("snd_startMenuBackgroundMusicLoop"))
      audio.resumeAll();
    else
      audio.play("snd_startMenuBackgroundMusicLoop", 5, true);
  }
}

void AudioButton::fields(FieldVisitor& v) { v("pressed", pressed); }

}  // namespace game
