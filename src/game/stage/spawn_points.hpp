#pragma once
// The two spawn points, L and R, of each area's wave director (room pixels), by area index.
// The area layouts are laid out around them: walkers dropped there must find ground that leads
// them past the reactor.
#include <array>

#include "game/core/game_state.hpp"

namespace game {

struct spawn_point {
  double x, y;
};

struct area_spawns {
  spawn_point L, R;
};

inline constexpr std::array<area_spawns, kAreaCount> kSpawnPoints{{
    {{272, 0}, {310, 0}},
    {{98, 22}, {480, 24}},
    {{272, 0}, {310, 0}},
    {{208, 10}, {336, 10}},
    {{180, 10}, {390, 10}},
}};

}  // namespace game
