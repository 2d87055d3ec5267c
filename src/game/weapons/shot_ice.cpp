/*
 * Flies like a plain shot, shedding particles on about half its moves.
 */
#include "game/weapons/shot_ice.hpp"

#include "game/weapons/shot_effect.hpp"

namespace game::weapons {

void bullet_ice::fly() {
  shot::fly();
  if (w().random().chance(1, 2)) create<effect_of<effect_index("ice_particle")>>(x, y);
}

}  // namespace game::weapons
