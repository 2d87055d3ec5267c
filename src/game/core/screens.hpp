#pragma once
// The sixteen screens of the game and the start-up code each runs on entry.
#include <string_view>

#include "engine/world.hpp"

namespace game {

void add_screens(eng::world& w);

// Names by index, as the game and the command line know them.
const char* screen_name(int index);

// Fits every screen to the device size in the services (the title sequence's fitting steps).
void fit_screens(eng::world& w);
// The same after the window changed size, also for the screen being shown.
void refit(eng::world& w);

// The steps an area screen runs on every entry, after its layout.
void area_start(eng::world& w);

// Creates an instance of a type known only by name (a type of another subsystem); throws when
// the type is not registered, which is a build fault, not a player's.
eng::instance* create_named(eng::world& w, std::string_view type, double x, double y);

}  // namespace game
