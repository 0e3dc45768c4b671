// The wild bonus donut: flies like any piece, never bounces, and fills a
// random free place of the circle it reaches, leaving a golden mark.
#pragma once

#include "game/game.h"

namespace game {

class BonusDonut : public GameEntity {
 public:
  explicit BonusDonut(Game& game) : GameEntity(game, game.kinds.bonusDonut) {}

  void onCreate() override;
  void onStep() override;
  void onTapAnywhere() override;
  void fields(FieldVisitor& v) override;

  int bonusTappedCircle = kNoCircle;

 private:
  void arrive(int circle);
};

// The golden mark the donut leaves; it fades out in 51 frames.
class BonusMark : public GameEntity {
 public:
  explicit BonusMark(Game& game) : GameEntity(game, game.kinds.bonusDonutPassive) {}
  void onCreate() override;
  void onStep() override;
};

// Lists the free places of the circle in `bonusTappedCircle`.
void emptyPlaceChecker(Game& game, BonusDonut& donut);
// Fills one free place of the list, chosen at random.
void bonusPassivePartCreator(Game& game);

}  // namespace game
