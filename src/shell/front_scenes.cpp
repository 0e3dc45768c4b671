#include "shell/front_scenes.h"

#include "ads/ad_controller.h"
#include "game/audio_controller.h"
#include "shell/audio_button.h"
#include "shell/progress.h"

namespace game {

namespace {

constexpr int kSplashFrames = 150;

}  // namespace

void SplashScreen::onCreate() {
  setImage("splashScreen");
  setTimer(kDone, kSplashFrames);
}

void SplashScreen::onTimer(int i) {
  if (i == kDone) game.world.gotoScene("main_menu");
}

void PlayButton::onCreate() {
  x = 360;
  y = 888;
  setImage("PlayButton");
}

void PlayButton::onTap() {
  setImage("PlayButtonPressed");
  playSound = SoundFlag::kRaised;
  audioController(game);
  // Each tap restarts both timers: the map comes 30 frames after the last.
  setTimer(kRelease, kPressedFrames);
  setTimer(kGo, kGoDelay);
}

void PlayButton::onTimer(int i) {
  switch (i) {
    case kRelease:
      setImage("PlayButton");
      scaleX += 0.2;
      scaleY += 0.2;
      setTimer(kShrink, kGrownFrames);
      break;
    case kShrink:
      scaleX = scaleY = 1;
      break;
    case kGo:
      game.world.gotoScene("map_menu");
      break;
    default:
      break;
  }
}

void PlayButton::fields(FieldVisitor& v) { v("playSound", playSound); }

SoundRows PlayButton::sounds(const Game& game) {
  return {soundRow<&PlayButton::playSound>(game.kinds.playButton, SoundFlag::kRaised,
                                           "snd_levelButtonPressed")};
}

void startApp(Game& game) {
  rt::World& w = game.world;
  // The card's text in the menus' plum ink, wrapped inside the card.
  rt::TextStyle ink{.top = {92, 52, 72}, .bottom = {92, 52, 72}, .wrapWidth = 480};
  w.setMessageLook({.image = "messageBox", .font = "main_font", .text = ink, .textY = -20});
  w.create<AdController>(kAwayX, kAwayY, Depth::kControllers, game);
  w.create<AudioButton>(kSoundButtonAwayX, 0, Depth::kControllers, game);
  w.create<SaveLoadController>(kAwayX, kAwayY, Depth::kControllers, game);
}

void buildSplashScreen(Game& game) {
  game.world.create<SplashScreen>(0, 0, Depth::kBackdrop, game);
  game.g.level = Level::kSplash;
  game.g.audio = SoundSwitch::kOn;  // every run starts with sound on
}

void buildMainMenu(Game& game) {
  rt::World& w = game.world;
  w.create<Prop>(0, 0, Depth::kBackdrop, game, game.kinds.mainMenuBackdrop, "mainMenu");
  w.create<PlayButton>(360, 888, Depth::kControllers, game);
  game.g.level = Level::kMainMenu;
  hideBanner(game);
  if (game.g.audio == SoundSwitch::kOn) {
    w.audio().stopAll();
    w.audio().play("snd_startMenuBackgroundMusicLoop", 5, true);
  }
}

}  // namespace game
