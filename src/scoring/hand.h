// The hand of the third world: after a placement it may come in from the
// side, stop on a circle holding parts, take one and carry it away.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class Hand : public GameEntity {
 public:
  static constexpr std::string_view kKind = "hand";
  explicit Hand(Game& game) : GameEntity(game, game.kinds.hand) {}

  enum Timer {
    kLeave = 0,  // the hand has held its circle long enough: it leaves, with its part if any
  };
  static_assert(rt::timerSlotsFit({kLeave}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void fields(FieldVisitor& v) override;
  // Its sound as it takes a part.
  static SoundRows sounds(const Game& game);

  int partExists = 0;  // 1 once the part is in the hand
  SoundFlag playSound = SoundFlag::kLowered;
};

// The chance after a placement (the hand controller's kChance).
void handRandom(Game& game);
// The range of the hand's draw after a placement, or 0 where no hand comes;
// the draw kHandComes sends a hand.
inline constexpr int kHandComes = 10;
int handDrawRange(int world, int subLevel);
// Chooses a circle holding a part and sends a hand there (kSendHand).
void sendHand(Game& game);
// The hand has reached its circle: a motionless hand takes its place there.
void handCollisionCheck(Game& game, Hand& hand);
// Draws kinds until one lying on the circle is found.
void handControllerPartRandom(Game& game, Hand& hand);
// A part was found: the hand holds it for a while (takeNow) before leaving.
void handTakingPartController(Game& game, Hand& hand);
// A holding hand turns away from its circle's side and leaves the screen.
void handExitingSceneWithPart(Game& game, Hand& hand);
// The carried part shows the sub-level's centred slice.
void spriteOffsetToCenter(Game& game);

}  // namespace game
