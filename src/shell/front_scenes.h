// The scenes before the levels: the splash screen and the main menu with
// its play button; and the work done once at app start.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

// Shows the title for 150 frames, then the main menu.
class SplashScreen : public GameEntity {
 public:
  static constexpr std::string_view kKind = "splashScreen";
  explicit SplashScreen(Game& game) : GameEntity(game, game.kinds.splashScreen) {}

  enum Timer {
    kDone = 0,  // the title has been shown: on to the main menu
  };
  static_assert(rt::timerSlotsFit({kDone}));

  void onCreate() override;
  void onTimer(int i) override;
};

// The main menu's button to the map: pressed, it grows and leaves for the
// map a while after the last tap.
class PlayButton : public GameEntity {
 public:
  static constexpr std::string_view kKind = "playButton";
  explicit PlayButton(Game& game) : GameEntity(game, game.kinds.playButton) {}

  // Each tap restarts kRelease and kGo.
  enum Timer {
    kRelease = 0,  // the pressed picture goes and the button grows a little
    kGo = 1,       // the last tap was a while ago: on to the map
    kShrink = 2,   // the grown button is back to its size
  };
  static constexpr int kPressedFrames = 5;  // frames: the pressed picture shows
  static constexpr int kGoDelay = 30;       // frames: from the last tap to the map
  static constexpr int kGrownFrames = 5;    // frames: the button stays grown
  static_assert(rt::timerSlotsFit({kRelease, kGo, kShrink}));

  void onCreate() override;
  void onTap() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;
  // Its sound as it is pressed.
  static SoundRows sounds(const Game& game);

  SoundFlag playSound = SoundFlag::kLowered;
};

// Entities that live for the whole run, made before the first scene.
void startApp(Game& game);

void buildSplashScreen(Game& game);
void buildMainMenu(Game& game);

inline constexpr std::string_view kMainMenuBackdropKind = "mainMenuBackdrop";

}  // namespace game
