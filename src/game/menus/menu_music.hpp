#pragma once
// The menu music keeps playing from one menu screen to the next: each starts it only when it is
// not playing already, and only with music on.
#include "engine/world.hpp"

namespace game::menus {

inline constexpr int kMenuMusicPriority = 8;

bool menu_music_playing(eng::world& w);
void keep_menu_music(eng::world& w);  // starts it looping if music is on and it is silent
void stop_menu_music(eng::world& w);

}  // namespace game::menus
