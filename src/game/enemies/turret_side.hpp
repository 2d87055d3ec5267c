#pragma once
// The enemy side of the support turret: how enemies, their shots and shields tell it and hurt it.
#include <string_view>

#include "engine/instance.hpp"

namespace game::enemies {

inline constexpr std::string_view kTurretType = "turret_new";

bool is_turret(const eng::instance& i);
// Lowers the turret's `hp` by damage and sets its `hit`, only while its `hit` is 0.
void hurt_turret(eng::instance& turret, double damage, int hit);

}  // namespace game::enemies
