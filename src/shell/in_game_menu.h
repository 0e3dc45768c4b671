// The menus inside a level: the menu button and the pause menu with resume,
// restart and home; the next-level button of the level-completed menu; and
// the back key, in levels and on the map.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace game {

// A button with a sound flag and a picture at rest and pressed.
class MenuButton : public GameEntity {
 public:
  MenuButton(Game& game, rt::KindId kind, double x, double y, std::string rest, std::string pressed)
      : GameEntity(game, kind),
        homeX_(x),
        homeY_(y),
        rest_(std::move(rest)),
        pressed_(std::move(pressed)) {}
  void onCreate() override;
  void fields(FieldVisitor& v) override;
  // The sounds of the level's menu buttons, in serving order.
  static SoundRows sounds(const Game& game);

  SoundFlag playSound = SoundFlag::kLowered;

 protected:
  void press();
  void release() { setImage(rest_); }
  // Its press sound, through the sound routine.
  void sound();
  // While play goes on the pause menu's buttons take themselves and every
  // pause menu away.
  void leaveWhenPlaying();
  // Restart and home: pressed for a while, then a wait before they act.
  enum WaitTimer {
    kPressed = 0,  // the pressed picture goes; the wait begins
    kWaited = 1,   // the wait is over: the button acts
  };
  static constexpr int kPressedFrames = 10;  // frames: a menu button shows pressed
  static constexpr int kWaitFrames = 20;     // frames: then waits before it acts
  static_assert(rt::timerSlotsFit({kPressed, kWaited}));

  void pressThenWait();
  // Runs their timers; true when the wait is over.
  bool waitOver(int timer);

 private:
  double homeX_, homeY_;
  std::string rest_, pressed_;
};

class MenuButtonInGame : public MenuButton {
 public:
  static constexpr std::string_view kKind = "menuButtonInGame";
  explicit MenuButtonInGame(Game& game)
      : MenuButton(game, game.kinds.menuButtonInGame, 84, 85, "menuButtonInGame",
                   "menuButtonInGamePressed") {}

  enum Timer {
    kOpenMenu = 0,  // the pause menu opens (after a tap, or the back key)
  };
  static_assert(rt::timerSlotsFit({kOpenMenu}));

  void onTap() override;
  void onTimer(int i) override;
  void showAtRest() { release(); }
};

class InGameMenu : public GameEntity {
 public:
  static constexpr std::string_view kKind = "inGameMenu";
  explicit InGameMenu(Game& game) : GameEntity(game, game.kinds.inGameMenu) {}
  void onCreate() override;
  // Held at alpha 0.9, it still draws its picture whole: the board dimmed
  // round the panel, and nothing of it showing through the panel.
  void onDraw(rt::SceneRenderer& renderer) override;
};

class InGameResumeButton : public MenuButton {
 public:
  static constexpr std::string_view kKind = "inGameResumeButton";
  explicit InGameResumeButton(Game& game)
      : MenuButton(game, game.kinds.inGameResumeButton, 274, 528, "inGameResumeButton",
                   "inGameResumeButtonPressed") {}

  enum Timer {
    kMenuOpenAgain = 0,  // a tap while play went on paused it: the menu counts as open again
    kRelease = 1,        // the pressed picture goes
  };
  static_assert(rt::timerSlotsFit({kMenuOpenAgain, kRelease}));

  void onStep() override { leaveWhenPlaying(); }
  void onTap() override;
  void onTimer(int i) override;
};

class InGameRestartButton : public MenuButton {
 public:
  static constexpr std::string_view kKind = "inGameRestartButton";
  explicit InGameRestartButton(Game& game)
      : MenuButton(game, game.kinds.inGameRestartButton, 274, 640, "InGameRestartButton",
                   "InGameRestartButtonPressed") {}
  void onStep() override { leaveWhenPlaying(); }
  void onTap() override;
  void onTimer(int i) override;
};

class InGameHomeButton : public MenuButton {
 public:
  static constexpr std::string_view kKind = "inGameHomeButton";
  explicit InGameHomeButton(Game& game)
      : MenuButton(game, game.kinds.inGameHomeButton, 274, 749, "InGameHomeButton",
                   "InGameHomeButtonPressed") {}
  void onStep() override { leaveWhenPlaying(); }
  void onTap() override;
  void onTimer(int i) override;
};

// Unlike the pause menu's buttons it stays when play goes on.
class InGameNextLevelButton : public MenuButton {
 public:
  static constexpr std::string_view kKind = "inGameNextLevelButton";
  explicit InGameNextLevelButton(Game& game)
      : MenuButton(game, game.kinds.inGameNextLevelButton, 274, 640, "inGameResumeButton",
                   "inGameResumeButtonPressed") {}

  enum Timer {
    kGo = 0,       // on to the next level, or the message after the last one
    kRelease = 1,  // the pressed picture goes
  };
  static_assert(rt::timerSlotsFit({kGo, kRelease}));

  void onTap() override;
  void onTimer(int i) override;
  // Draws its own pictures, labelled for where it goes, in place of the
  // resume button's that it holds.
  void onDraw(rt::SceneRenderer& renderer) override;
};

class BackButton : public GameEntity {
 public:
  static constexpr std::string_view kKind = "backButton";
  explicit BackButton(Game& game) : GameEntity(game, game.kinds.backButton) {}

  enum Timer {
    kToMainMenu = 0,  // the back key on the map: on to the main menu
  };
  static constexpr int kToMainMenuDelay =
      10;  // frames: from the back key on the map to the main menu
  static_assert(rt::timerSlotsFit({kToMainMenu}));

  void onCreate() override;
  void onBack() override;
  // Going to the background in a level being played opens the pause menu.
  void onBackground() override;
  void onTimer(int i) override;
};

// Goes to the scene of the current level.
void restartButtonController(Game& game);

// An end menu takes over from a pause menu that is open: the pause menu and
// its buttons go, whatever was pressed on them, and the menu button is at
// rest again.
void makeWayForEndMenu(Game& game);

}  // namespace game
