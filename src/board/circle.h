// The six outer circles: what lies on them, and the tap that sends a piece.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"

namespace game {

class Circle : public GameEntity {
 public:
  static std::string kindName(int index) { return "circle" + std::to_string(index); }
  Circle(Game& game, int index);

  void onStep() override;
  void onTap() override;
  void fields(FieldVisitor& v) override;
  // The touch sound of each circle, circle1 first.
  static SoundRows sounds(const Game& game);

  int index() const { return index_; }

  int countParts = 0;
  std::array<int, 7> placeFullPart{};            // placeFullPart1 .. placeFullPart6
  SoundFlag circleTapped = SoundFlag::kLowered;  // touch-sound flag

 private:
  int index_;
};

// The circle entity of index 1..6, or nullptr.
Circle* circleAt(Game& game, int index);

// The occupancy probe: recomputes every circle's six occupancy flags.
void placeController(Game& game);

// The tap dispatch for the circle in `circleTapped`; true when accepted.
bool circleClickController(Game& game);

// Board coordinates, then the seven circle entities.
void circleController(Game& game);

// The main circle: a picture, dressed by world.
inline constexpr std::string_view kMainCircleKind = "circlemain";

}  // namespace game
