// The only sound control: a button in the main menu that switches sound off
// (pausing what plays) and on again. One button lives for the whole run, so
// what it shows always matches the sound switch; elsewhere it stands out of
// sight.
#pragma once

#include <string_view>

#include "game/game.h"

namespace game {

class AudioButton : public GameEntity {
 public:
  static constexpr std::string_view kKind = "audioButton";
  explicit AudioButton(Game& game) : GameEntity(game, game.kinds.audioButton) {}
  void onCreate() override;
  // Places itself for the scene, then serves the sounds raised meanwhile.
  void onSceneStart() override;
  void onTap() override;
  void fields(FieldVisitor& v) override;

  int pressed = 0;  // 1 while it shows sound off

 private:
  // In the main menu, in front and showing the switch; elsewhere out of sight.
  void place();
};

}  // namespace game
