// All sound effects go through one routine: an entity raises a sound flag of
// its own and runs it; the routine plays what belongs to that flag and
// lowers it. With the sound off nothing plays and flags stay raised.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/globals.h"
#include "runtime/world.h"

namespace game {

class Game;
class GameEntity;

void audioController(Game& game);

// How loud a sound plays against the others (the louder wins a channel).
inline constexpr int kEffectPriority = 10;
inline constexpr int kButtonPriority = 5;

// A sound the routine plays when an entity of a kind raises a flag. Each kind
// that makes sounds gives its rows (`Hand::sounds`); the scenes' assembler
// puts them in serving order.
struct SoundRow {
  // A grant sound raised together with its button's tap sound waits for the
  // next run.
  enum class Order { kAny, kTap, kAfterTap };
  rt::KindId kind;
  // The row's flag in an entity of its kind; nullptr for an entity of
  // another class, whose sound would then never play.
  SoundFlag* (*flagIn)(GameEntity& entity);
  SoundFlag value;  // the flag's raised value
  const char* sound;
  int priority = kEffectPriority;
  Order order = Order::kAny;
};
using SoundRows = std::vector<SoundRow>;

namespace detail {
template <class Member>
struct ClassOf;
template <class K>
struct ClassOf<SoundFlag K::*> {
  using type = K;
};
template <auto Member>
SoundFlag* flagIn(GameEntity& entity) {
  auto* owner = dynamic_cast<typename ClassOf<decltype(Member)>::type*>(&entity);
  return owner ? &(owner->*Member) : nullptr;
}
}  // namespace detail

// A row whose flag is the member `Member` (`&Hand::playSound`): a flag the
// class does not have does not compile.
template <auto Member>
SoundRow soundRow(rt::KindId kind, SoundFlag value, const char* sound,
                  int priority = kEffectPriority, SoundRow::Order order = SoundRow::Order::kAny) {
  return {kind, &detail::flagIn<Member>, value, sound, priority, order};
}

class SoundRoutine {
 public:
  // The rows it serves, in serving order; it serves none until given them.
  void serve(SoundRows rows) { rows_ = std::move(rows); }
  void run(Game& game);
  // Rows whose kind is in play as an entity of another class than the row's
  // (a slip of the table that would leave a sound unplayed), as
  // "kind.sound".
  std::vector<std::string> rowsOfAnotherClass(Game& game) const;
  const SoundRows& rows() const { return rows_; }

 private:
  SoundRows rows_;
};

}  // namespace game
