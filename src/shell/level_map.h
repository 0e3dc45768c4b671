// The level map: a tall picture scrolled by dragging, with a flick that
// glides on, the buttons of the unlocked levels riding on it, two
// decorations, and a first-run arrow.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace game {

class Map : public GameEntity {
 public:
  static constexpr std::string_view kKind = "map";
  explicit Map(Game& game) : GameEntity(game, game.kinds.map) {}
  void onCreate() override;
  void onDragStart(double fingerY) override;
  void onDrag(double fingerY) override;
  void onDragEnd(double fingerY, double dy) override;
  void onHeld() override;
  void onStep() override;
  // The map, and a locked badge on the plate of each level still locked.
  void onDraw(rt::SceneRenderer& renderer) override;
  void fields(FieldVisitor& v) override;

  double drag_offsetY = 0;                     // map y minus finger y, at the drag's start
  double flickVelY = 0;                        // flick left; positive moves the map down
  double flick_power_calibration = 6;          // flick divisor: to pixels a frame
  double flick_power_reduction_each_step = 3;  // flick lost each frame
};

// What rides on the map: stands at its nominal place moved by the map's offset.
class MapRider : public GameEntity {
 public:
  static constexpr std::string_view kPenguinKind = "penguen";
  static constexpr std::string_view kPieManKind = "pieMan";
  MapRider(Game& game, rt::KindId kind, double nominalX, double nominalY)
      : GameEntity(game, kind), nominalX_(nominalX), nominalY_(nominalY) {}
  void onCreate() override;
  void onStep() override;

 protected:
  void ride();
  double nominalX_, nominalY_;
};

// level11Button .. level35Button: pressed, it grows and starts its level
// 80 frames after the last tap.
class LevelButton : public MapRider {
 public:
  static std::string kindName(int levelCode) {
    return "level" + std::to_string(levelCode) + "Button";
  }
  LevelButton(Game& game, int chainPosition);

  // Each tap restarts both.
  enum Timer {
    kGo = 0,       // the last tap was a while ago: the level starts
    kRelease = 1,  // back to its size and its picture at rest
  };
  static constexpr int kStartDelay = 80;     // frames: from the last tap to the level
  static constexpr int kPressedFrames = 10;  // frames: the button shows pressed
  static_assert(rt::timerSlotsFit({kGo, kRelease}));

  void onCreate() override;
  void onTap() override;
  void onTimer(int i) override;
  // With the look of its place in the player's progress (level_badges.h).
  void onDraw(rt::SceneRenderer& renderer) override;
  void fields(FieldVisitor& v) override;
  // Each level button's press, in chain order.
  static SoundRows sounds(const Game& game);

  SoundFlag playSound = SoundFlag::kLowered;

 private:
  int position_;
};

// Builds the map at scene start.
class LevelButtonController : public GameEntity {
 public:
  static constexpr std::string_view kKind = "levelButtonController";
  explicit LevelButtonController(Game& game) : GameEntity(game, game.kinds.levelButtonController) {}
  void onCreate() override;
  void onSceneStart() override;
};

// The first-run arrows: on the map at level 11's button, and in level 11.
class Introduction : public GameEntity {
 public:
  static constexpr std::string_view kKind = "introduction";
  explicit Introduction(Game& game) : GameEntity(game, game.kinds.introduction) {}
  void onCreate() override;
  void onSceneStart() override;
};

class IntroductionArrow : public GameEntity {
 public:
  static constexpr std::string_view kOnCircleKind =
      "introductionArrow2";  // on circle 1 of the first level
  static constexpr std::string_view kOnMapKind = "introductionArrow3";  // on the map's first level
  IntroductionArrow(Game& game, rt::KindId kind) : GameEntity(game, kind) {}

  enum Timer {
    kGone = 0,  // the arrow has been shown long enough
  };
  static constexpr int kShownFrames = 160;  // frames: how long an arrow shows
  static_assert(rt::timerSlotsFit({kGone}));

  void onCreate() override;
  void onStep() override;
  void onTimer(int i) override;
  void onDraw(rt::SceneRenderer& renderer) override;

 private:
  int age_ = 0;
};

// Sets the nominal positions, makes the decorations and the unlocked buttons.
void mapButtonController(Game& game);

void buildMapScene(Game& game);

inline constexpr double kMapRest = 1280;
inline constexpr double kMapTop = 3840;

// Where something at `nominalY` on the map stands while the map is at `mapY`.
inline double ridingY(double mapY, double nominalY) { return mapY - (kMapRest - nominalY); }

}  // namespace game
