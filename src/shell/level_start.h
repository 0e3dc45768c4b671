// Entering a level scene: the board, the opening clouds, and the start
// values of every global variable of play.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace game {

// Gives the start values at scene start.
class StartingVariables : public GameEntity {
 public:
  static constexpr std::string_view kKind = "startingVariables";
  explicit StartingVariables(Game& game) : GameEntity(game, game.kinds.startingVariables) {}
  void onCreate() override;
  void onSceneStart() override;
};

// Makes the opening clouds.
class StartingEffect : public GameEntity {
 public:
  static constexpr std::string_view kKind = "startingEffect";
  explicit StartingEffect(Game& game) : GameEntity(game, game.kinds.startingEffect) {}
  void onCreate() override;
};

// The clouds that slide off the board as a level opens.
class Cloud : public GameEntity {
 public:
  static constexpr std::string_view kRightKind = "cloud1";  // leaves to the right
  static constexpr std::string_view kLeftKind = "cloud2";
  Cloud(Game& game, rt::KindId kind) : GameEntity(game, kind) {}
  void onCreate() override;
  void onStep() override;
};

// Level scene names: level11 .. level35.
std::string levelSceneName(int world, int subLevel);
// Places the level's entities and runs its creation code.
void buildLevelScene(Game& game, int world, int subLevel);

inline constexpr std::string_view kLevelBackgroundKind = "levelBackground";

}  // namespace game
