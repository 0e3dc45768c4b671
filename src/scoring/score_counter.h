// The score keeper of a level: looks for completed circles every frame and
// tells whether stars are still flying to the coin.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class ScoreCounter : public GameEntity {
 public:
  static constexpr std::string_view kKind = "scoreCounter";
  explicit ScoreCounter(Game& game) : GameEntity(game, game.kinds.scoreCounter) {}

  enum Timer {
    kStars = 0,       // the completed circle is emptied and its twelve stars fly
    kClearAgain = 1,  // a partly cleared circle is cleared once more, unless frozen
    kRearmIce = 3,    // a thaw that re-arms: the ice is armed again
  };
  static constexpr int kClearAgainDelay =
      20;  // frames: from a partial clear to the clear once more
  static_assert(rt::timerSlotsFit({kStars, kClearAgain, kRearmIce}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void onDraw(rt::SceneRenderer& renderer) override;
  void fields(FieldVisitor& v) override;
  // The sound of a completed circle.
  static SoundRows sounds(const Game& game);
  // No tap is accepted while stars fly.
  bool holdsBackTapOn(int circle) const override;

  int scoreStar = kNoCircle;      // the circle completed last
  int halfScoreStar = kNoCircle;  // the circle partly cleared last
  int scoreAlert = 0;             // 1 from a completion until kStars: partial clears are armed
  int noStars = 0;                // 1 when no star is in play
  int whichCircleForNumberEffect = kNoCircle;  // where the next number effect shows
  SoundFlag playSound = SoundFlag::kLowered;

 private:
  void complete(int n);
  void clearPartly(int n);
  void finishCompletion();
  void clearAgain();
  // Takes out of play what lies in a square around circle n's centre, then
  // brings back the circle itself.
  void clearAt(int n, double half);
};

// The level's score counter, or nullptr.
ScoreCounter* scoreCounter(Game& game);

// The score as the coin shows it: the nearest whole number, a half point
// rounding up.
int shownScore(double score);

// The mark a completed circle shows until it is cleared.
inline constexpr std::string_view kStarDonutKind = "starDonut";

}  // namespace game
