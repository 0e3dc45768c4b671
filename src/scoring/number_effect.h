// The +1, +2, +3 rising from a partly cleared circle: still for 5 frames,
// then fading and growing until gone.
#pragma once

#include <string>

#include "game/game.h"

namespace game {

class NumberEffect : public GameEntity {
 public:
  static std::string kindName(int points) { return "numberEffect" + std::to_string(points); }
  NumberEffect(Game& game, rt::KindId kind, int points);

  enum Timer {
    kFade = 0,  // the still number starts fading and growing
  };
  static constexpr int kStillFrames = 5;  // frames: the number stands still before it fades
  static_assert(rt::timerSlotsFit({kFade}));

  void onCreate() override;
  void onTimer(int i) override;
  void onStep() override;

 private:
  int points_;
  bool fading_ = false;
};

// Put the effect of 1, 2 or 3 points at the circle in the score counter's
// whichCircleForNumberEffect.
void numberController1(Game& game);
void numberController2(Game& game);
void numberController3(Game& game);

}  // namespace game
