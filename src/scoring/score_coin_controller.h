// The score coin at the top of a level: target of the stars, the score
// meter, and the keeper of which circle is frozen.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class ScoreCoinController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "scoreCoinController";
  explicit ScoreCoinController(Game& game) : GameEntity(game, game.kinds.scoreCoinController) {}

  enum Timer {
    kPlaceIce = 1,  // a freeze is due: the ice is placed (or tried again next frame)
  };
  static_assert(rt::timerSlotsFit({kPlaceIce}));

  void onCreate() override;
  // The ice rules, at the score the frame ended with.
  void onLateStep() override;
  void onDraw(rt::SceneRenderer& renderer) override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;
  // A frozen circle takes no piece.
  bool holdsBackTapOn(int circle) const override;

  int icedCircle = kNoCircle;  // the frozen circle
};

// The level's score coin, or nullptr.
ScoreCoinController* scoreCoin(Game& game);

// The score meter: the part of the coin's cover still left over the gold,
// shrinking from the bottom as the score nears the level's goal.
void scoreController(Game& game, ScoreCoinController& coin, rt::SceneRenderer& renderer);

// Height of the cover left at a score, for a meter factor (0 or less: none).
double coverHeight(double score, double meterFactor);

}  // namespace game
