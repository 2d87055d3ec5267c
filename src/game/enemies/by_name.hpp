#pragma once
// Objects an enemy makes or meets that live in other parts of the game (its projectiles, the
// puff, the support turret) are reached by type name and their fields by field name, so an enemy
// does not depend on their classes, and a part that is not built yet simply is not there.
#include <string_view>

#include "engine/handle.hpp"
#include "engine/instance.hpp"

namespace game::enemies {

// The support turret's type: seekers go for it first, shots and hitboxes hurt it.
inline constexpr std::string_view kTurret = "turret_new";

// The instance made of the named type at (x, y), or null while that type does not exist.
eng::instance* make_named(const eng::instance& maker, std::string_view type, double x, double y);
// Writes a named number or handle field; false when the instance has no such field.
bool set_number(eng::instance& i, std::string_view field, double v);
bool set_handle(eng::instance& i, std::string_view field, eng::handle h);
// The first instance of the named type, or null (also while the type does not exist).
eng::instance* first_named(const eng::instance& asker, std::string_view type);

// The support turret's share of a hit: `hp` down by the damage and `hit` set, only while its
// `hit` is 0. False when it was spared.
bool hurt_turret(eng::instance& turret, double damage, int hit);

}  // namespace game::enemies
