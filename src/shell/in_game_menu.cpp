#include "shell/in_game_menu.h"

#include <algorithm>

#include "ads/ad_controller.h"
#include "game/audio_controller.h"
#include "game/level_table.h"
#include "game/play_gate.h"
#include "shell/level_start.h"

namespace game {

namespace {

constexpr int kOpenDelay = 5;

MenuButtonInGame* menuButton(Game& game) {
  return static_cast<MenuButtonInGame*>(game.world.first(game.kinds.menuButtonInGame));
}

void closePauseMenus(Game& game) {
  game.world.forEach(game.kinds.inGameMenu, [](rt::Entity& e) { e.destroy(); });
}

bool inLevel(const Globals& g) { return worldOf(g.level) != 0; }

}  // namespace

void MenuButton::onCreate() {
  x = homeX_;
  y = homeY_;
  setImage(rest_);
}

void MenuButton::press() { setImage(pressed_); }

void MenuButton::sound() {
  playSound = SoundFlag::kRaised;
  audioController(game);
}

void MenuButton::leaveWhenPlaying() {
  if (g.gamePaused != Paused::kPlaying) return;
  destroy();
  closePauseMenus(game);
}

void MenuButton::pressThenWait() {
  sound();
  press();
  setTimer(kPressed, kPressedFrames);
}

bool MenuButton::waitOver(int timer) {
  if (timer == kPressed) {
    release();
    setTimer(kWaited, kWaitFrames);
  }
  return timer == kWaited;
}

void MenuButton::fields(FieldVisitor& v) { v("playSound", playSound); }

SoundRows MenuButton::sounds(const Game& game) {
  const Kinds& k = game.kinds;
  SoundRows rows;
  for (rt::KindId kind : {k.menuButtonInGame, k.inGameResumeButton, k.inGameNextLevelButton,
                          k.inGameHomeButton, k.inGameRestartButton})
    rows.push_back(
        soundRow<&MenuButton::playSound>(kind, SoundFlag::kRaised, "snd_inGameMenuButtons"));
  return rows;
}

void MenuButtonInGame::onTap() {
  press();
  sound();
  if (g.gamePaused == Paused::kPlaying) {
    holdPlay(game);
    setTimer(kOpenMenu, kOpenDelay);
  } else if (g.gamePaused == Paused::kMenuOpen) {
    resumePlay(game);
    closePauseMenus(game);
    release();
  }
}

void MenuButtonInGame::onTimer(int i) {
  if (i != kOpenMenu) return;
  // An end menu that came in the five frames since the pause was asked for
  // has the level: a pause menu over it would hand the game back, playing,
  // under the end menu when it closed.
  if (game.endMenuUp()) return;
  game.world.create<InGameMenu>(360, 640, Depth::kPauseMenu, game);
  holdPlayUnderPauseMenu(game);
}

void InGameMenu::onCreate() {
  alpha = 0.9;
  setImage("inGameMenu");
  game.world.create<InGameResumeButton>(x, y, Depth::kFront, game);
  game.world.create<InGameRestartButton>(x, y, Depth::kFront, game);
  game.world.create<InGameHomeButton>(x, y, Depth::kFront, game);
}

void InGameMenu::onDraw(rt::SceneRenderer& renderer) {
  if (const rt::ImageInfo* picture = imageInfo())
    renderer.drawImage(*picture, {x, y, scaleX, scaleY, 1, 0});
}

void InGameResumeButton::onTap() {
  press();
  setTimer(kRelease, kPressedFrames);
  sound();
  if (g.gamePaused == Paused::kPlaying) {
    holdPlay(game);
    setTimer(kMenuOpenAgain, kOpenDelay);
  } else if (g.gamePaused == Paused::kMenuOpen) {
    resumePlay(game);
    if (MenuButtonInGame* menu = menuButton(game)) menu->showAtRest();
  }
}

void InGameResumeButton::onTimer(int i) {
  if (i == kMenuOpenAgain) holdPlayUnderPauseMenu(game);
  if (i == kRelease) release();
}

void InGameRestartButton::onTap() {
  // The ad, if one is ready, comes at the tap; the level restarts 30 frames on.
  showInterstitial(game);
  pressThenWait();
}

void InGameRestartButton::onTimer(int i) {
  if (waitOver(i)) restartButtonController(game);
}

void InGameHomeButton::onTap() { pressThenWait(); }

void InGameHomeButton::onTimer(int i) {
  if (!waitOver(i)) return;
  showInterstitial(game);
  game.world.gotoScene("main_menu");
}

void InGameNextLevelButton::onTap() {
  showInterstitial(game);
  press();
  setTimer(kRelease, kPressedFrames);
  sound();
  if (g.gamePaused == Paused::kBusy) setTimer(kGo, kWaitFrames);
}

void InGameNextLevelButton::onTimer(int i) {
  if (i == kRelease) release();
  if (i != kGo) return;
  if (chainPosition(worldOf(g.level) * 10 + g.subLevel) == chainLength()) {
    game.world.showMessage("Coming Soon!");
    return;
  }
  const auto& order = game.world.sceneOrder();
  auto here = std::find(order.begin(), order.end(), game.world.scene());
  if (here != order.end() && std::next(here) != order.end()) game.world.gotoScene(*std::next(here));
}

void InGameNextLevelButton::onDraw(rt::SceneRenderer& renderer) {
  const bool held = image() == "inGameResumeButtonPressed";
  const rt::ImageInfo* own =
      game.world.catalogue().find(held ? "inGameNextLevelButtonPressed" : "inGameNextLevelButton");
  if (!own) return MenuButton::onDraw(renderer);
  renderer.drawImage(*own, {x, y, scaleX, scaleY, alpha, 0});
}

void BackButton::onCreate() { standAway(); }

void BackButton::onBack() {
  if (inLevel(g) && g.gamePaused == Paused::kPlaying) {
    // The pause menu opens 5 frames later as from the menu button, without
    // its sound or picture, and play is not held up meanwhile.
    if (MenuButtonInGame* menu = menuButton(game))
      menu->setTimer(MenuButtonInGame::kOpenMenu, kOpenDelay);
  } else if (g.level == Level::kMap) {
    setTimer(kToMainMenu, kToMainMenuDelay);
  }
}

void BackButton::onBackground() {
  if (inLevel(g) && g.gamePaused == Paused::kPlaying) onBack();
}

void BackButton::onTimer(int i) {
  if (i != kToMainMenu) return;
  showInterstitial(game);
  game.world.gotoScene("main_menu");
}

void makeWayForEndMenu(Game& game) {
  // With an end menu up the buttons in play are its own.
  if (game.endMenuUp()) return;
  const Kinds& k = game.kinds;
  // Also the buttons of a pause menu closed in the last frame, which have
  // not yet seen play go on.
  const bool open = game.world.exists(k.inGameMenu) || game.world.exists(k.inGameResumeButton);
  closePauseMenus(game);
  for (rt::KindId button : {k.inGameResumeButton, k.inGameRestartButton, k.inGameHomeButton})
    game.world.forEach(button, [](rt::Entity& e) { e.destroy(); });
  if (MenuButtonInGame* menu = menuButton(game); menu && open) menu->showAtRest();
}

void restartButtonController(Game& game) {
  const Globals& g = game.g;
  if (!levelPlayed(g)) return;
  game.world.gotoScene(levelSceneName(worldOf(g.level), g.subLevel));
}

}  // namespace game
