// A frame as numbers: one JSON object with the scene, camera, globals,
// entities and sounds, as the headless runner prints it.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace game {

class Game;

// `frame` is the run's frame, which the game's own count trails while a
// full-screen ad holds the game.
nlohmann::json dumpFrame(const Game& game, std::int64_t frame,
                         const std::vector<rt::SoundStart>& started,
                         const std::optional<std::string>& message);

}  // namespace game
