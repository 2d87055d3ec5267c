/*
 * Passes its row's damage to the hero or a turret on each collision with one, until the end of its
 * animation destroys it.
 */
#include "game/weapons/blast.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/families.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/area_damage.hpp"
#include "game/weapons/turret.hpp"

namespace game::weapons {
namespace {
}

void blast::on_create() {
  sprite_index = art::pic(row().type);
  image_index = 0;
  image_speed = 1;
  image_xscale = image_yscale = row().scale;
  depth = kExplosionDepth;
  damage = row().damage;
}

// It has no throttle of its own, so repeated contact passes the full damage again.
void blast::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::player)) {
    hurt_hero(gs(), static_cast<heroes::hero&>(other), damage);
  } else if (as == eng::of<turret_new>()) {
    hurt_turret(static_cast<turret_new&>(other), damage);
  }
}

}  // namespace game::weapons
