#pragma once
// The enemy side of the support turret: enemies know it only by its type's name and its `hp`
// and `hit` fields, so they work against whatever turret type is registered under that name.
#include <string_view>

#include "engine/instance.hpp"

namespace game::enemies {

inline constexpr std::string_view kTurretType = "turret_new";

bool is_turret(const eng::instance& i);
// Lowers the turret's `hp` by damage and sets its `hit`, only while its `hit` is 0.
void hurt_turret(eng::instance& turret, double damage, int hit);

}  // namespace game::enemies
