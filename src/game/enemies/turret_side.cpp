/*
 * Lets enemy code recognise and damage the turret without including its class.
 */
#include "game/enemies/turret_side.hpp"

#include "engine/type_registry.hpp"
#include "game/weapons/turret.hpp"

namespace game::enemies {

bool is_turret(const eng::instance& i) { return i.type() == eng::type_tag<weapons::turret_new>::id; }

// The cast is unchecked, so pass only a turret_new.
void hurt_turret(eng::instance& turret, double damage, int hit) {
  static_cast<weapons::turret_new&>(turret).hurt(damage, hit);
}

}  // namespace game::enemies
