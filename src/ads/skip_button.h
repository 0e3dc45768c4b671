// The right boost button: a rewarded video throws away the piece waiting on
// the main circle and has the generator bring another, at most nine times
// per level. The skip waits while the game is paused.
#pragma once

#include <string_view>

#include "ads/boost_button.h"

namespace game {

class SkipButton : public BoostButton {
 public:
  static constexpr std::string_view kKind = "skipButton";
  explicit SkipButton(Game& game) : BoostButton(game, game.kinds.skipButton) {}

  // Besides the pulse's:
  enum Timer {
    kPressedEnd = 4,  // the pressed picture goes
  };
  static_assert(rt::timerSlotsFit({BoostButton::kPulse, BoostButton::kPulseEnd, kPressedEnd}));

  void onCreate() override;
  void onTap() override;
  void onStep() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;
  // Its tap, then its grant.
  static SoundRows sounds(const Game& game);

  // skipButtonTapped:
  static constexpr int kIdle = 0;
  static constexpr int kRequested = 1;  // tapped: the skip waits for a reward
  static constexpr int kGranting = 2;   // the reward came: the skip is granted when play allows
  int skipButtonTapped = kIdle;

  static constexpr int kMostSkips = 9;

 private:
  void grantSkip();
};

// The level's skip button, or nullptr.
SkipButton* skipButton(Game& game);

inline constexpr double kSkipButtonX = 600;

}  // namespace game
