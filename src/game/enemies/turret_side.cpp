#include "game/enemies/turret_side.hpp"

#include "engine/field_lookup.hpp"

namespace game::enemies {

bool is_turret(const eng::instance& i) { return i.type_name() == kTurretType; }

void hurt_turret(eng::instance& turret, double damage, int hit) {
  if (eng::number_field(turret, "hit").value_or(0) != 0) return;
  eng::set_number_field(turret, "hp", eng::number_field(turret, "hp").value_or(0) - damage);
  eng::set_number_field(turret, "hit", hit);
}

}  // namespace game::enemies
