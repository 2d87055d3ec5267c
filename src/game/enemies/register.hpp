#pragma once
// Contacts with types that other parts of the game own and may not have built yet (the support
// turret, a few named hero and turret shots): made for those of them that are registered. Safe
// to run again after more types were added; a contact is never made twice.
#include "engine/type_registry.hpp"

namespace game::enemies {

void connect_named(eng::type_registry& r);

}  // namespace game::enemies
