#pragma once
// The hero takes the reactor with it when the shared health runs out. The reactor is its own
// subsystem, so it is found by its type name rather than through its header.
#include "engine/world.hpp"

namespace game::heroes {

void destroy_reactor(eng::world& w);

}  // namespace game::heroes
