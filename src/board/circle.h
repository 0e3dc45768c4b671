// The six outer circles: what lies on them, and the tap that sends a piece.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"

namespace game {

// What a tap on a circle asks of the rules above the board, which the level
// scene hands in (scoring's askForTapAnimation and useTry).
struct TapRequests {
  Routine askForAnimation = nullptr;  // every tap: the tapped circle's shrink and light
  Routine useTry = nullptr;           // an accepted tap: it costs a try
};

class Circle : public GameEntity {
 public:
  static std::string kindName(int index) { return circleKindName(index); }
  Circle(Game& game, int index, const TapRequests& requests);

  void onStep() override;
  void onTap() override;
  void fields(FieldVisitor& v) override;
  // The touch sound of each circle, circle1 first.
  static SoundRows sounds(const Game& game);

  int index() const { return index_; }
  const TapRequests& requests() const { return requests_; }

  int countParts = 0;                            // placed parts lying on the circle
  std::array<int, 7> placeFullPart{};            // placeFullPart1 .. 6: 1 where that kind lies
  SoundFlag circleTapped = SoundFlag::kLowered;  // touch-sound flag

 private:
  int index_;
  TapRequests requests_;
};

// The circle entity of index 1..6, or nullptr.
Circle* circleAt(Game& game, int index);

// The occupancy probe: recomputes every circle's six occupancy flags.
void placeController(Game& game);

// The tap dispatch for the circle in `circleTapped`; true when accepted.
bool circleClickController(Game& game);

// Board coordinates, then the seven circle entities, whose taps make the
// requests handed in.
void circleController(Game& game, const TapRequests& requests);

// The main circle: a picture, dressed by world.
inline constexpr std::string_view kMainCircleKind = "circlemain";

}  // namespace game
