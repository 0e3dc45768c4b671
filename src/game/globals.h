// The game's global variables, under their own names, owned by the Game.
// Families that differ only by a digit are arrays indexed by that digit
// (index 0 unused): partMovement[3] is part3Movement, circleX[2] is Circle2x.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "runtime/platform.h"

namespace game {

struct Globals {
  // Level identity: the world (0 splash, -2 main menu, -1 map, 1..3 levels).
  int level = 0;
  int subLevel = 0;
  int levelName = 0;

  // Board coordinates.
  std::array<double, 7> circleX{};  // Circle1x .. Circle6x
  std::array<double, 7> circleY{};  // Circle1y .. Circle6y
  double CircleMainx = 0;
  double CircleMainy = 0;

  // Piece flow.
  int randomNow = 0;                  // 0 none, 1 preview, 2 main piece, 3 both
  std::array<int, 7> partMovement{};  // part1Movement .. part6Movement
  int bonusDonutMovement = 0;
  int whichCircleTapped = 0;  // landing circle 1..6, 0 for none
  int spawned = 0;            // piece code of the current piece
  int spawnedMini = 0;        // piece code of the preview
  int spawnedPassive = 0;     // kind code of the placed part being made
  double objectSpeed = 0;
  double passivePartsLayer = 0;
  std::vector<int> emptyCirclePlaces;  // slot codes, circle x 10 + kind

  // Taps and feedback.
  int circleTapped = 0;  // circle tapped last, 1..6
  int animationOn = 0;
  int animation1On = 0;
  int shake = 0;
  int collisionSoundPlay = 0;

  // Score, tries, hazards.
  double scoreCount = 0;  // in half points
  int tries = 0;
  int tryNumber = 0;
  int gameOver = 0;
  rt::Color newColor{123, 193, 244};
  int iceNow = 0;
  int levelFinishedControl = 0;
  int partToPull = 0;  // id of the placed part the hand carries, 0 for none
  int takeNow = 0;

  // App state.
  int gamePaused = 0;  // 0 playing, 1 busy, 2 pause menu open
  int audio = 0;       // 0 sound on, 1 off
  double audioX = 0;
  double audioY = 0;
  double levelFinished = 11;  // furthest unlocked level code

  // The map: nominal positions of the level buttons by chain position 1..15
  // (buttonX[1] is button11x, buttonX[6] is button21x) and of the decorations.
  std::array<double, 16> buttonX{};
  std::array<double, 16> buttonY{};
  double penguenx = 0;
  double pengueny = 0;
  double pieManx = 0;
  double pieMany = 0;

  // Every variable under its own name; references to entities by id, to
  // circles by their kind's name, none as null.
  void describe(nlohmann::json& out) const;
};

}  // namespace game
