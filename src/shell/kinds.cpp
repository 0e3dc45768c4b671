#include "shell/kinds.h"

#include <string>
#include <string_view>

#include "ads/ad_controller.h"
#include "ads/ad_scene_controllers.h"
#include "ads/extra_life_button.h"
#include "ads/skip_button.h"
#include "board/bonus_donut.h"
#include "board/circle.h"
#include "board/collision_checker.h"
#include "board/part.h"
#include "game/level_table.h"
#include "game/piece_codes.h"
#include "pieces/randomer.h"
#include "scoring/circle_animation.h"
#include "scoring/game_over.h"
#include "scoring/hand.h"
#include "scoring/hand_controller.h"
#include "scoring/ice.h"
#include "scoring/level_finish.h"
#include "scoring/number_effect.h"
#include "scoring/score_coin_controller.h"
#include "scoring/score_counter.h"
#include "scoring/star.h"
#include "shell/audio_button.h"
#include "shell/end_menus.h"
#include "shell/front_scenes.h"
#include "shell/in_game_menu.h"
#include "shell/level_map.h"
#include "shell/level_start.h"
#include "shell/progress.h"

namespace game {

Kinds internKinds(rt::World& w) {
  const auto kind = [&w](std::string_view name) { return w.kind(std::string(name)); };
  Kinds k;
  k.circlemain = kind(kMainCircleKind);
  k.bonusDonut = kind(BonusDonut::kKind);
  k.bonusDonutPassive = kind(BonusMark::kKind);
  k.startingVariables = kind(StartingVariables::kKind);
  k.startingEffect = kind(StartingEffect::kKind);
  k.cloud1 = kind(Cloud::kRightKind);
  k.cloud2 = kind(Cloud::kLeftKind);
  k.levelBackground = kind(kLevelBackgroundKind);
  k.randomer = kind(Randomer::kKind);
  k.collisionChecker = kind(CollisionChecker::kKind);
  k.scoreCounter = kind(ScoreCounter::kKind);
  k.scoreCoinController = kind(ScoreCoinController::kKind);
  k.handController = kind(HandController::kKind);
  k.star = kind(Star::kUpperKind);
  k.star2 = kind(Star::kLowerKind);
  k.starDonut = kind(kStarDonutKind);
  k.lightEffect = kind(kLightKind);
  k.levelFinishController = kind(LevelFinishController::kKind);
  k.levelTextController = kind(LevelTextController::kKind);
  k.gameOverController = kind(GameOverController::kKind);
  k.tapCountController = kind(TapCountController::kKind);
  k.tapCountController1 = kind(TapCountController::kHighlightedKind);
  k.circleAnimationController = kind(CircleAnimationController::kKind);
  k.ice = kind(Ice::kKind);
  k.hand = kind(Hand::kKind);
  k.splashScreen = kind(SplashScreen::kKind);
  k.mainMenuBackdrop = kind(kMainMenuBackdropKind);
  k.playButton = kind(PlayButton::kKind);
  k.audioButton = kind(AudioButton::kKind);
  k.saveLoadController = kind(SaveLoadController::kKind);
  k.map = kind(Map::kKind);
  k.penguen = kind(MapRider::kPenguinKind);
  k.pieMan = kind(MapRider::kPieManKind);
  k.levelButtonController = kind(LevelButtonController::kKind);
  k.introduction = kind(Introduction::kKind);
  k.introductionArrow2 = kind(IntroductionArrow::kOnCircleKind);
  k.introductionArrow3 = kind(IntroductionArrow::kOnMapKind);
  k.menuButtonInGame = kind(MenuButtonInGame::kKind);
  k.inGameMenu = kind(InGameMenu::kKind);
  k.inGameResumeButton = kind(InGameResumeButton::kKind);
  k.inGameRestartButton = kind(InGameRestartButton::kKind);
  k.inGameHomeButton = kind(InGameHomeButton::kKind);
  k.inGameNextLevelButton = kind(InGameNextLevelButton::kKind);
  k.backButton = kind(BackButton::kKind);
  k.gameOverMenu = kind(GameOverMenu::kKind);
  k.levelCompletedMenu = kind(LevelCompletedMenu::kKind);
  k.adController = kind(AdController::kKind);
  k.bannerController = kind(BannerController::kKind);
  k.interstitialController = kind(InterstitialController::kKind);
  k.rewardedController = kind(RewardedController::kKind);
  k.extraLifeButton = kind(ExtraLifeButton::kKind);
  k.skipButton = kind(SkipButton::kKind);
  for (int n = 1; n <= 6; ++n) {
    k.circle[n] = kind(Circle::kindName(n));
    k.part[n] = kind(Part::kindName(n));
    k.partPassive[n] = kind(PassivePart::kindName(n));
  }
  for (const PieceCode& p : allPieceCodes()) k.previews.push_back(kind(p.previewKind));
  k.piece.assign(k.part.begin() + 1, k.part.end());
  k.piece.push_back(k.bonusDonut);
  k.circleHolds.assign(k.partPassive.begin() + 1, k.partPassive.end());
  k.circleHolds.insert(k.circleHolds.end(), {k.bonusDonutPassive, k.starDonut});
  for (int p = 1; p <= 3; ++p) k.numberEffect[p] = kind(NumberEffect::kindName(p));
  k.levelButton.resize(chainLength() + 1);
  for (int p = 1; p <= chainLength(); ++p)
    k.levelButton[p] = kind(LevelButton::kindName(chainCode(p)));
  return k;
}

}  // namespace game
