#pragma once
// A screen is being left once a fade to the next screen runs. From then on its choices are made:
// the controls that change them ignore taps, or a tap during the fade would carry a choice the
// screen never checked (a locked area, another hero's weapons) into the next screen.
#include "engine/type_registry.hpp"
#include "engine/world.hpp"
#include "game/core/fade.hpp"

namespace game::menus {

inline bool leaving(const eng::world& w) { return w.exists(eng::of<fade_outroom_obj>()); }

}  // namespace game::menus
