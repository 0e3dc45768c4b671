// The wild bonus donut: flies like any piece, never bounces, and fills a
// random free place of the circle it reaches, leaving a golden mark.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace game {

class BonusDonut : public GameEntity {
 public:
  static constexpr std::string_view kKind = "bonusDonut";
  explicit BonusDonut(Game& game) : GameEntity(game, game.kinds.bonusDonut) {}

  void onCreate() override;
  void onStep() override;
  void onTapAnywhere() override;
  void fields(FieldVisitor& v) override;

  int bonusTappedCircle = kNoCircle;  // the circle it arrived at, until its free places are read

 private:
  void arrive(int circle);
};

// The golden mark the donut leaves; it fades out in 51 frames.
class BonusMark : public GameEntity {
 public:
  static constexpr std::string_view kKind = "bonusDonutPassive";
  explicit BonusMark(Game& game) : GameEntity(game, game.kinds.bonusDonutPassive) {}
  void onCreate() override;
  void onStep() override;
};

// A place on a circle: the circle 1..6 and a part kind 1..6.
struct Place {
  int circle;
  int kind;
};

// The free places of the circle in `bonusTappedCircle` (also kept in
// `emptyCirclePlaces`, as slot codes circle x 10 + kind, for dumps).
std::vector<Place> emptyPlaceChecker(Game& game, BonusDonut& donut);
// Fills one of the places, chosen at random.
void bonusPassivePartCreator(Game& game, std::span<const Place> places);

}  // namespace game
