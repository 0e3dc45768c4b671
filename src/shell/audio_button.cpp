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
  audioController(game);
  x = g.audioX;
  y = g.audioY;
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
