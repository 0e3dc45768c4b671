#include "game/game.h"

#include <utility>

#include "game/fields.h"

namespace game {

Game::Game(rt::World& w, Kinds k) : world(w), kinds(std::move(k)) {}

namespace {

struct PieceLook {
  bool any = false, moving = false;
};

PieceLook lookAtPiece(const Game& game) {
  PieceLook look;
  const auto see = [&](const rt::Entity& e) {
    look.any = true;
    look.moving = look.moving || e.speed != 0;
  };
  for (rt::KindId kind : game.kinds.piece) game.world.forEach(kind, see);
  return look;
}

}  // namespace

bool Game::pieceInPlay() const { return lookAtPiece(*this).any; }

bool Game::endMenuUp() const {
  return world.exists(kinds.gameOverMenu) || world.exists(kinds.levelCompletedMenu);
}

bool Game::pieceWaits() const {
  const PieceLook look = lookAtPiece(*this);
  return look.any && !look.moving;
}

Game::~Game() = default;

GameEntity* Game::first(rt::KindId kind) const {
  // Every entity of a game's world is a game entity.
  return static_cast<GameEntity*>(world.first(kind));
}

void GameEntity::describe(nlohmann::json& out) const {
  FieldWriter writer(out);
  // The writer only reads; the list is one for reading and writing.
  const_cast<GameEntity*>(this)->fields(writer);
}

}  // namespace game
