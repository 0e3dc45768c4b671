/*
 * Joins the sound rows that the separate kinds supply into one table, whose order is the order of
 * the list below.
 */
#include "shell/sound_table.h"

#include <initializer_list>

#include "ads/extra_life_button.h"
#include "ads/skip_button.h"
#include "board/circle.h"
#include "pieces/randomer.h"
#include "scoring/hand.h"
#include "scoring/ice.h"
#include "scoring/score_counter.h"
#include "shell/end_menus.h"
#include "shell/front_scenes.h"
#include "shell/in_game_menu.h"
#include "shell/level_map.h"

namespace game {

SoundRows soundTable(const Game& game) {
  // Sounds raised in the same run play in this order.
  SoundRows all;
  // A kind left out of this list has no rows in the table. The temporary rows live until the loop
  // ends, so the reference stays valid.
  for (const SoundRows& rows :
       {PlayButton::sounds(game), Randomer::sounds(game), ScoreCounter::sounds(game),
        SkipButton::sounds(game), ExtraLifeButton::sounds(game), Hand::sounds(game),
        MenuButton::sounds(game), EndMenu::sounds(game), Circle::sounds(game), Ice::sounds(game),
        LevelButton::sounds(game)})
    all.insert(all.end(), rows.begin(), rows.end());
  return all;
}

}  // namespace game
