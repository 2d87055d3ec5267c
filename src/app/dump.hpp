#pragma once
// The state at the end of a frame as JSON: screen, view, globals, instances, sounds, draws.
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/game_world.hpp"

namespace app {

nlohmann::ordered_json dump_state(game::game_world& w);
void write_dump(game::game_world& w, const std::string& path);  // throws std::runtime_error

}  // namespace app
