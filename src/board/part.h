// Moving parts part1 .. part6: the slices of the piece on the main circle,
// their flight to a circle, the landing, and the rebound from a placed part
// of their own kind. Placed parts part1Passive .. part6Passive lie on the
// circles until cleared or stolen.
#pragma once

#include <string>

#include "game/game.h"

namespace game {

class Part : public GameEntity {
 public:
  static std::string kindName(int kind) { return "part" + std::to_string(kind); }
  Part(Game& game, int kind);

  void onCreate() override;
  void onStep() override;
  void onTapAnywhere() override;
  void fields(FieldVisitor& v) override;

  int partKind() const { return kind_; }

  int whichPassivePart = 0;  // placed kind it turns into, 0 until its first tap
  int collided = 0;          // 1 while returning to the main circle

 private:
  // Overlap test, return, landing: before the runtime moves the part.
  void collisionChecker();
  bool returnToMain();
  void land();
  int kind_;
};

class PassivePart : public GameEntity {
 public:
  static std::string kindName(int kind) { return placedPartKindName(kind); }
  PassivePart(Game& game, int kind);
  void onCreate() override;
  int partKind() const { return kind_; }

 private:
  int kind_;
};

// Rebuilds the piece of `spawned` at rest on the main circle.
void creatingAccordingToSpawned(Game& game);

// Makes the entities of a piece code on the main circle at the piece depth.
void createPieceOnMain(Game& game, Piece code);

}  // namespace game
