// The left boost button: a rewarded video buys one more try, at most three
// per level; while a circle is frozen it thaws it instead, with no limit.
// While a bought try is being granted it holds back every circle tap.
#pragma once

#include <string_view>

#include "ads/boost_button.h"

namespace game {

class ExtraLifeButton : public BoostButton {
 public:
  static constexpr std::string_view kKind = "extraLifeButton";
  explicit ExtraLifeButton(Game& game) : BoostButton(game, game.kinds.extraLifeButton) {}

  // Besides the pulse's:
  enum Timer {
    kShowPlain = 0,     // the button shows its plain picture again
    kShowIce = 1,       // the button shows its thaw picture
    kHighlightEnd = 4,  // the remaining tries show in their own colours again
  };
  static_assert(rt::timerSlotsFit({BoostButton::kPulse, BoostButton::kPulseEnd, kShowPlain,
                                   kShowIce, kHighlightEnd}));

  void onCreate() override;
  void onTap() override;
  void onStep() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;
  // Its tap, then its grant, which waits a run when both are raised together.
  static SoundRows sounds(const Game& game);
  // While a bought try is being granted no circle takes a tap.
  bool holdsBackTapOn(int circle) const override;

  int tapped = 0;                 // pending extra-try request
  int iceTapped = 0;              // pending thaw request
  int extraLifeButtonTapped = 0;  // an extra try is being granted
  int cleanButtonIceTapped = 0;   // a thaw is being granted

  static constexpr int kMostTries = 3;

 private:
  bool frozenCircle() const;
  void refreshImage();
  void grantThaw(AdController& ads);
  void grantExtraTry(AdController& ads);
};

// The level's extra-try button, or nullptr.
ExtraLifeButton* extraLifeButton(Game& game);

inline constexpr double kExtraLifeButtonX = 120;
inline constexpr double kBoostButtonY = 1100;

}  // namespace game
