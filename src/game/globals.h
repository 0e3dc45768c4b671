// The game's global variables, under their own names, owned by the Game.
// Families that differ only by a digit are arrays indexed by that digit
// (index 0 unused): partMovement[3] is part3Movement, circleX[2] is Circle2x.
#pragma once

#include <algorithm>
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/level_table.h"
#include "game/piece_codes.h"
#include "runtime/platform.h"

namespace game {

class FieldVisitor;

// The codes the globals hold, named next to the global they belong to, each
// a type of its own so that a code of one global cannot be stored in another
// (the piece codes are in game/piece_codes.h); dumps show their numbers.
// Circle indices and entity ids stay numbers: they index arrays and name
// entities.

// `level`: the world 1..N of a level scene (as many as the level shape has);
// elsewhere, which scene it is. A world goes in and out by name only.
enum class Level {
  kSplash = 0,
  kMap = -1,
  kMainMenu = -2,
};
// The code of world w's level scenes, w 1..N.
constexpr Level worldLevel(int world) { return static_cast<Level>(world); }
// The world of a level scene, 0 on the splash screen, the main menu and the map.
constexpr int worldOf(Level level) { return std::max(static_cast<int>(level), 0); }

// `whichCircleTapped`, the movement flags and the other circle slots: a
// circle index 1..6, or none. Left a number: it indexes the circles' arrays.
inline constexpr int kNoCircle = 0;

// `randomNow`: the generator's request slot.
enum class RandomNow {
  kNone = 0,
  kPreview = 1,    // draw a new preview
  kMainPiece = 2,  // put the announced piece on the main circle
  kBoth = 3,
};

// `spawnedPassive`: the placed kind just made, 0..5 for part1Passive ..
// part6Passive, and the mark the bonus donut leaves.
enum class KindCode {
  kBonusMark = 6,
};
// The code of the placed part of kind 1..6.
constexpr KindCode placedKindCode(int partKind) { return static_cast<KindCode>(partKind - 1); }
// The part kind 1..6 of a placed part's code, 0 for the bonus donut's mark.
constexpr int partKindOf(KindCode code) {
  return code == KindCode::kBonusMark ? 0 : static_cast<int>(code) + 1;
}

// `animationOn`: the shrink of a tapped circle.
enum class AnimationOn {
  kIdle = 0,
  kTapped = 1,  // a circle was tapped: the shrink is due
  kShrunk = 2,  // waiting to spring back
};

// `animation1On`: the light on a tapped circle.
enum class Animation1On {
  kIdle = 0,
  kTapped = 1,        // a circle was tapped: the light is due
  kLightMade = 2,     // waiting for it to start growing
  kLightGrowing = 3,  // growing until it goes
};

// `shake`: the screen shake of a rebound.
enum class Shake {
  kStill = 0,
  kShaking = 1,
};

// `collisionSoundPlay` and the kinds' own sound flags (`playSound`...): an
// entity raises its flag and runs the sound routine, which plays the flag's
// sound and lowers it.
enum class SoundFlag {
  kLowered = 0,
  kRaised = 1,
  kIceBreaking = 2,  // the ice's flag: raised for its forming, this for its breaking
};

// `gameOver`.
enum class GameOver {
  kNone = 0,
  kPending = 1,  // the last try is used: pending, then shown
};

// `iceNow`: the ice state of the level.
enum class IceNow {
  kThawed = 0,           // no further freeze until it is armed again
  kFreezeRequested = 1,  // a circle is about to be chosen
  kThawRequested = 2,
  kArmed = 3,   // the next freeze range of the level freezes a circle
  kFrozen = 4,  // the ice lies on the score coin's icedCircle
};

// `levelFinishedControl`: it never goes back within a scene.
enum class LevelFinish {
  kPlaying = 0,
  kGoalReached = 1,  // the level-completed menu is on its way
  kMenuShown = 2,
};

// `partToPull` and other references to an entity by id: none.
inline constexpr int kNoEntity = 0;

// `takeNow`: the hand holding a part on its circle.
enum class TakeNow {
  kIdle = 0,
  kHolding = 1,  // a part to take is found; the hand leaves with it next
};

// `gamePaused`: a gate that taps, boosts and the ice consult; it freezes
// nothing. Held and let go through game/play_gate.h.
enum class Paused {
  kPlaying = 0,
  kBusy = 1,      // the pause menu is opening, an end menu is up, or the hand is out
  kMenuOpen = 2,  // the pause menu is up
};

// `audio`: the sound switch of the main menu.
enum class SoundSwitch {
  kOn = 0,
  kOff = 1,
};

struct Globals {
  // Level identity: the world of a level scene, or the scene (Level).
  Level level = Level::kSplash;
  int subLevel = 0;
  int levelName = 0;  // the level code, world x 10 + sub-level

  // Board coordinates.
  std::array<double, 7> circleX{};  // Circle1x .. Circle6x
  std::array<double, 7> circleY{};  // Circle1y .. Circle6y
  double CircleMainx = 0;           // the main circle's centre
  double CircleMainy = 0;

  // Piece flow.
  RandomNow randomNow = RandomNow::kNone;
  std::array<int, 7> partMovement{};  // part1Movement .. part6Movement: a circle, or none
  int bonusDonutMovement = kNoCircle;
  int whichCircleTapped = kNoCircle;   // landing circle
  Piece spawned{};                     // piece code of the current piece
  Piece spawnedMini{};                 // piece code of the preview
  KindCode spawnedPassive{};           // the placed part being made
  double objectSpeed = 0;              // flight speed of the pieces, pixels a frame
  double passivePartsLayer = 0;        // depth placed parts are made at
  std::vector<int> emptyCirclePlaces;  // slot codes, circle x 10 + kind

  // Taps and feedback.
  int circleTapped = kNoCircle;  // circle tapped last
  AnimationOn animationOn = AnimationOn::kIdle;
  Animation1On animation1On = Animation1On::kIdle;
  Shake shake = Shake::kStill;
  SoundFlag collisionSoundPlay = SoundFlag::kLowered;

  // Score, tries, hazards.
  double scoreCount = 0;  // in half points
  int tries = 0;          // accepted taps since the last completion
  int tryNumber = 0;      // the try limit
  GameOver gameOver = GameOver::kNone;
  rt::Color newColor{123, 193, 244};  // colour of the remaining-tries number
  IceNow iceNow = IceNow::kThawed;
  LevelFinish levelFinishedControl = LevelFinish::kPlaying;
  int partToPull = kNoEntity;  // id of the placed part the hand carries
  TakeNow takeNow = TakeNow::kIdle;

  // App state.
  Paused gamePaused = Paused::kPlaying;
  SoundSwitch audio = SoundSwitch::kOn;
  double audioX = 0;  // where the sound button stands
  double audioY = 0;
  double levelFinished = 11;  // furthest unlocked level code

  // The map: nominal positions of the level buttons by chain position
  // (buttonX[1] is button11x, buttonX[6] is button21x) and of the decorations.
  std::vector<double> buttonX = std::vector<double>(chainLength() + 1);  // by chain position
  std::vector<double> buttonY = std::vector<double>(chainLength() + 1);
  double penguenx = 0;  // the two figures riding on the map
  double pengueny = 0;
  double pieManx = 0;
  double pieMany = 0;

  // Every variable under its own name, listed once (game/fields.h); dumps
  // write references to entities by id, to circles by their kind's name,
  // none as null.
  void fields(FieldVisitor& v);
  void describe(nlohmann::json& out) const;
};

// The level a level scene plays, nullptr elsewhere.
const LevelInfo* levelPlayed(const Globals& g);

}  // namespace game
