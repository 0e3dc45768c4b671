// A frame as numbers: one JSON object with the scene, camera, globals,
// entities and sounds, as the headless runner prints it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace game {

class Game;

nlohmann::json dumpFrame(const Game& game, const std::vector<rt::SoundStart>& started,
                         const std::optional<std::string>& message);

}  // namespace game
