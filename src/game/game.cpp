#include "game/game.h"

#include "game/fields.h"
#include "game/level_table.h"
#include "game/piece_codes.h"

namespace game {

Kinds::Kinds(rt::World& w)
    : circlemain(w.kind("circlemain")),
      bonusDonut(w.kind("bonusDonut")),
      bonusDonutPassive(w.kind("bonusDonutPassive")),
      startingVariables(w.kind("startingVariables")),
      startingEffect(w.kind("startingEffect")),
      cloud1(w.kind("cloud1")),
      cloud2(w.kind("cloud2")),
      levelBackground(w.kind("levelBackground")),
      randomer(w.kind("randomer")),
      collisionChecker(w.kind("collisionChecker")),
      scoreCounter(w.kind("scoreCounter")),
      scoreCoinController(w.kind("scoreCoinController")),
      handController(w.kind("handController")),
      star(w.kind("star")),
      star2(w.kind("star2")),
      starDonut(w.kind("starDonut")),
      lightEffect(w.kind("lightEffect")),
      levelFinishController(w.kind("levelFinishController")),
      levelTextController(w.kind("levelTextController")),
      gameOverController(w.kind("gameOverController")),
      tapCountController(w.kind("tapCountController")),
      tapCountController1(w.kind("tapCountController1")),
      circleAnimationController(w.kind("circleAnimationController")),
      ice(w.kind("ice")),
      hand(w.kind("hand")),
      splashScreen(w.kind("splashScreen")),
      mainMenuBackdrop(w.kind("mainMenuBackdrop")),
      playButton(w.kind("playButton")),
      audioButton(w.kind("audioButton")),
      saveLoadController(w.kind("SaveLoadController")),
      map(w.kind("map")),
      penguen(w.kind("penguen")),
      pieMan(w.kind("pieMan")),
      levelButtonController(w.kind("levelButtonController")),
      introduction(w.kind("introduction")),
      introductionArrow2(w.kind("introductionArrow2")),
      introductionArrow3(w.kind("introductionArrow3")),
      menuButtonInGame(w.kind("menuButtonInGame")),
      inGameMenu(w.kind("inGameMenu")),
      inGameResumeButton(w.kind("inGameResumeButton")),
      inGameRestartButton(w.kind("inGameRestartButton")),
      inGameHomeButton(w.kind("inGameHomeButton")),
      inGameNextLevelButton(w.kind("inGameNextLevelButton")),
      backButton(w.kind("backButton")),
      gameOverMenu(w.kind("gameOverMenu")),
      levelCompletedMenu(w.kind("levelCompletedMenu")),
      adController(w.kind("adController")),
      bannerController(w.kind("bannerController")),
      interstitialController(w.kind("interstitialController")),
      rewardedController(w.kind("rewardedController")),
      extraLifeButton(w.kind("extraLifeButton")),
      skipButton(w.kind("skipButton")) {
  for (int n = 1; n <= 6; ++n) {
    circle[n] = w.kind("circle" + std::to_string(n));
    part[n] = w.kind("part" + std::to_string(n));
    partPassive[n] = w.kind("part" + std::to_string(n) + "Passive");
  }
  for (const PieceCode& p : allPieceCodes()) previews.push_back(w.kind(p.previewKind));
  piece.assign(part.begin() + 1, part.end());
  piece.push_back(bonusDonut);
  circleHolds.assign(partPassive.begin() + 1, partPassive.end());
  circleHolds.insert(circleHolds.end(), {bonusDonutPassive, starDonut});
  for (int p = 1; p <= 3; ++p) numberEffect[p] = w.kind("numberEffect" + std::to_string(p));
  levelButton.resize(chainLength() + 1);
  for (int p = 1; p <= chainLength(); ++p)
    levelButton[p] = w.kind("level" + std::to_string(chainCode(p)) + "Button");
}

Game::Game(rt::World& w) : world(w), kinds(w) {}

namespace {

struct PieceLook {
  bool any = false, moving = false;
};

PieceLook lookAtPiece(const Game& game) {
  PieceLook look;
  const auto see = [&](const rt::Entity& e) {
    look.any = true;
    look.moving = look.moving || e.speed != 0;
  };
  for (rt::KindId kind : game.kinds.piece) game.world.forEach(kind, see);
  return look;
}

}  // namespace

bool Game::pieceInPlay() const { return lookAtPiece(*this).any; }

bool Game::endMenuUp() const {
  return world.exists(kinds.gameOverMenu) || world.exists(kinds.levelCompletedMenu);
}

bool Game::pieceWaits() const {
  const PieceLook look = lookAtPiece(*this);
  return look.any && !look.moving;
}

Game::~Game() = default;

GameEntity* Game::first(rt::KindId kind) const {
  // Every entity of a game's world is a game entity.
  return static_cast<GameEntity*>(world.first(kind));
}

void GameEntity::describe(nlohmann::json& out) const {
  FieldWriter writer(out);
  // The writer only reads; the list is one for reading and writing.
  const_cast<GameEntity*>(this)->fields(writer);
}

}  // namespace game
