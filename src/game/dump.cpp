/*
 * Builds a JSON snapshot of one frame from the world, the globals and the sounds and message
 * passed in. dumpFrame gathers the parts and calls describeEntity for each live entity, which lets
 * the entity write its own fields beside the common ones.
 */
#include "game/dump.h"

#include "game/game.h"

namespace game {

namespace {

nlohmann::json describeEntity(const rt::Entity& e) {
  nlohmann::json fields = nlohmann::json::object();
  e.describe(fields);
  return {{"id", e.id()},
          {"kind", e.kindName()},
          {"active", e.active()},
          {"x", e.x},
          {"y", e.y},
          {"depth", e.depth},
          {"speed", e.speed},
          {"direction", e.direction},
          {"scale_x", e.scaleX},
          {"scale_y", e.scaleY},
          {"alpha", e.alpha},
          {"image", e.image().empty() ? nlohmann::json(nullptr) : nlohmann::json(e.image())},
          {"frame_index", e.frame},
          {"fields", std::move(fields)}};
}

}  // namespace

nlohmann::json dumpFrame(const Game& game, std::int64_t frame,
                         const std::vector<rt::SoundStart>& started,
                         const std::optional<std::string>& message) {
  const rt::World& w = game.world;
  nlohmann::json globals = nlohmann::json::object();
  game.g.describe(globals);
  nlohmann::json entities = nlohmann::json::array();
  // An entity marked destroyed can still be in the list and is left out; an inactive one is kept,
  // with active written as false.
  for (const auto& e : w.entities())
    if (!e->destroyed()) entities.push_back(describeEntity(*e));
  nlohmann::json sounds = nlohmann::json::array();
  for (const rt::SoundStart& s : started)
    sounds.push_back({{"name", s.name}, {"priority", s.priority}, {"loop", s.loop}});
  // Both branches of the message conditional are made json so that they share one type; no message
  // is written as null.
  return {{"frame", frame},
          {"scene", w.scene()},
          {"camera", {{"x", w.camera.x}, {"y", w.camera.y}}},
          {"globals", std::move(globals)},
          {"entities", std::move(entities)},
          {"sounds", std::move(sounds)},
          {"playing", game.world.audio().playing()},
          {"message", message ? nlohmann::json(*message) : nlohmann::json(nullptr)}};
}

}  // namespace game
