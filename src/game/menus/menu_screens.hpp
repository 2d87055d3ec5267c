#pragma once
// The start-up code of the menu screens this folder builds, run on every entry after the
// screen's (empty) layout: the screen's entry steps, then its controls at their places.
#include "engine/world.hpp"

namespace game::menus {

void logos_start(eng::world& w);
void main_menu_start(eng::world& w);
void score_start(eng::world& w);
void options_start(eng::world& w);
void tutorial_start(eng::world& w);
void credits_start(eng::world& w);
void community_start(eng::world& w);
void level_selection_start(eng::world& w);
void selection_start(eng::world& w);

}  // namespace game::menus
