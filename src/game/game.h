// The game as a whole: the world it runs in, its global variables, the
// entity kinds it knows and the sound routine, shared by every subsystem;
// and the base of its entities.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/audio_controller.h"
#include "game/fields.h"
#include "game/globals.h"
#include "game/layout.h"
#include "runtime/scene_renderer.h"
#include "runtime/world.h"

namespace game {

// Every entity kind of the game, interned once per world by the scenes'
// assembler from the names the kinds' classes carry (`Hand::kKind`):
// entities are made and looked up by these, never by their names. An id the
// interning forgot stays `rt::kNoKind`, of which nothing can be made.
struct Kinds {
  // The board and the pieces.
  std::array<rt::KindId, 7> circle{};       // circle1 .. circle6
  std::array<rt::KindId, 7> part{};         // part1 .. part6
  std::array<rt::KindId, 7> partPassive{};  // part1Passive .. part6Passive
  rt::KindId circlemain = rt::kNoKind, bonusDonut = rt::kNoKind, bonusDonutPassive = rt::kNoKind;
  rt::KindId startingVariables = rt::kNoKind, startingEffect = rt::kNoKind, cloud1 = rt::kNoKind,
             cloud2 = rt::kNoKind, levelBackground = rt::kNoKind;
  rt::KindId randomer = rt::kNoKind, collisionChecker = rt::kNoKind;
  std::vector<rt::KindId> previews;  // the nineteen preview kinds, in piece code table order
  // What a piece is made of: part1 .. part6 and the bonus donut.
  std::vector<rt::KindId> piece;
  // What a circle holds, which its clears take: the placed parts, the bonus
  // donut's mark and the completion marker.
  std::vector<rt::KindId> circleHolds;
  // Scoring and hazards.
  rt::KindId scoreCounter = rt::kNoKind, scoreCoinController = rt::kNoKind,
             handController = rt::kNoKind;
  rt::KindId star = rt::kNoKind, star2 = rt::kNoKind, starDonut = rt::kNoKind,
             lightEffect = rt::kNoKind;
  std::array<rt::KindId, 4> numberEffect{};  // numberEffect1 .. numberEffect3
  rt::KindId levelFinishController = rt::kNoKind, levelTextController = rt::kNoKind,
             gameOverController = rt::kNoKind;
  rt::KindId tapCountController = rt::kNoKind, tapCountController1 = rt::kNoKind,
             circleAnimationController = rt::kNoKind;
  rt::KindId ice = rt::kNoKind, hand = rt::kNoKind;
  // Scenes and menus.
  rt::KindId splashScreen = rt::kNoKind, mainMenuBackdrop = rt::kNoKind, playButton = rt::kNoKind,
             audioButton = rt::kNoKind, saveLoadController = rt::kNoKind;
  rt::KindId map = rt::kNoKind, penguen = rt::kNoKind, pieMan = rt::kNoKind,
             levelButtonController = rt::kNoKind, introduction = rt::kNoKind;
  rt::KindId introductionArrow2 = rt::kNoKind, introductionArrow3 = rt::kNoKind;
  // level11Button .. level35Button by chain position 1 .. chainLength().
  std::vector<rt::KindId> levelButton;
  rt::KindId menuButtonInGame = rt::kNoKind, inGameMenu = rt::kNoKind,
             inGameResumeButton = rt::kNoKind, inGameRestartButton = rt::kNoKind;
  rt::KindId inGameHomeButton = rt::kNoKind, inGameNextLevelButton = rt::kNoKind,
             backButton = rt::kNoKind;
  rt::KindId gameOverMenu = rt::kNoKind, levelCompletedMenu = rt::kNoKind;
  // Ads and boosts.
  rt::KindId adController = rt::kNoKind, bannerController = rt::kNoKind,
             interstitialController = rt::kNoKind, rewardedController = rt::kNoKind;
  rt::KindId extraLifeButton = rt::kNoKind, skipButton = rt::kNoKind;
};

class ProgressStore;
class GameEntity;

// A shared routine: no arguments or results, it acts on the globals and on
// the fields of the entities it finds. A routine a folder needs but a
// higher folder owns is handed to it by the scene that assembles them.
using Routine = void (*)(Game& game);

class Game {
 public:
  Game(rt::World& world, Kinds kinds);
  ~Game();
  rt::World& world;
  Globals g;
  Kinds kinds;

  rt::Random& random() { return world.random(); }

  // The sound routine, with the rows it serves.
  SoundRoutine sound;

  // Where progress is kept, and the store once opened (by the shell, which
  // owns the store: shared so the game need not know its type).
  std::filesystem::path saveDir;
  std::shared_ptr<ProgressStore> progress;

  // The first entity in play of a kind, or nullptr. Each kind's header has
  // an accessor that casts it to its class (circleAt, scoreCounter...).
  GameEntity* first(rt::KindId kind) const;

  // The game-over or the level-completed menu is up: the level is over.
  bool endMenuUp() const;
  // A piece is in play: its parts (or the bonus donut) wait on the main
  // circle or fly. Between a landing and the next piece there is none.
  bool pieceInPlay() const;
  // A piece stands on the main circle, waiting for a tap: in play, and none
  // of it moving.
  bool pieceWaits() const;
};

// Base of every entity of the game: gives handlers the game and its globals.
class GameEntity : public rt::Entity {
 public:
  GameEntity(Game& game, rt::KindId kind) : rt::Entity(kind), game(game), g(game.g) {}

  // The kind's own fields, listed once (game/fields.h); none unless overridden.
  virtual void fields(FieldVisitor& /*v*/) {}
  // Dumps write the field list; no kind writes its own.
  void describe(nlohmann::json& out) const final;

  // --- what the rules tell one another without knowing each other's kinds ---
  // Whether this entity holds back a tap on circle n: an extra try being
  // granted, the ice on the circle, stars still flying. Asked by the tap
  // dispatch of the circles.
  virtual bool holdsBackTapOn(int /*circle*/) const { return false; }
  // A placed part (or the bonus donut's mark) has just been made.
  virtual void onPartPlaced() {}

  // Controllers that draw nothing stand out of sight (kAwayX, kAwayY).
  void standAway();

  Game& game;
  Globals& g;
};

// An entity that only shows an image: the main circle, the backdrop.
class Prop : public GameEntity {
 public:
  Prop(Game& game, rt::KindId kind, const std::string& image)
      : GameEntity(game, kind), image_(image) {}
  void onCreate() override { setImage(image_); }

 private:
  std::string image_;
};

inline void GameEntity::standAway() {
  x = kAwayX;
  y = kAwayY;
}

}  // namespace game
