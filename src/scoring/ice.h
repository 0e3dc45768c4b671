// Ice: in the second world and the last level of the first, a circle
// freezes at set scores and thaws at later ones. The rules are tested where
// the score coin, once a frame after everything moved; the ice itself
// shows, sounds and breaks.
#pragma once

#include <span>
#include <string_view>

#include "game/game.h"

namespace game {

class ScoreCoinController;

class Ice : public GameEntity {
 public:
  static constexpr std::string_view kKind = "ice";
  explicit Ice(Game& game) : GameEntity(game, game.kinds.ice) {}

  enum Timer {
    kGone = 0,  // the broken ice leaves play
  };
  static_assert(rt::timerSlotsFit({kGone}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;
  // Its forming, then its breaking.
  static SoundRows sounds(const Game& game);

  SoundFlag playSound =
      SoundFlag::kLowered;  // SoundFlag::kRaised as it forms, kIceBreaking as it breaks
};

enum class IceAction { kFreeze, kThaw, kThawAndRearm };

// A freeze or thaw rule: on a level, in a score range, while `iceNow` holds
// a code.
struct IceRule {
  int level;     // level code
  double from;   // score at least this
  double below;  // and below this (0: no upper end)
  IceNow needs;
  IceAction action;
};

// Every level's rules, in the order they are tried.
std::span<const IceRule> iceRules();

// The freeze and thaw rules of the current level, in order, at the score.
void applyIceRules(Game& game, ScoreCoinController& coin);

// Places the ice on a random circle without a completion marker; a drawn
// circle that holds one is drawn again next frame.
void placeIce(Game& game, ScoreCoinController& coin);

// Asks the ice lying on a circle to break at its next step (a thaw bought
// with a rewarded video, or a thaw rule).
void askIceToBreak(Game& game);
// The level's next freeze range freezes a circle again.
void armIce(Game& game);

// How many frames the ice takes to set, and its last frame.
inline constexpr double kIceFrameSpeed = 0.2;
inline constexpr int kIceSetFrame = 3;

}  // namespace game
