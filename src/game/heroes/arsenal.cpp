#include "game/heroes/arsenal.hpp"

namespace game::heroes {

// Not built yet: the slot tables, the firing attempt and the switch come with the weapons.

void arsenal::weapon_mode(hero& /*h*/) {}

bool arsenal::stops_hero(const hero& /*h*/) const { return false; }

void arsenal::weapon_switch(hero& /*h*/) {}

void arsenal::ground_firing(hero& /*h*/) {}

bool arsenal::airborne_firing(hero& /*h*/) { return false; }

}  // namespace game::heroes
