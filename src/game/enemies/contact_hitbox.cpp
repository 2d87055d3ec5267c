/*
 * Follows an enemy through a handle and turns overlaps into damage taken from the kind's row. The
 * victim's own counter, checked before each charge, limits how often it pays.
 */
#include "game/enemies/contact_hitbox.hpp"

#include "game/core/families.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/turret_side.hpp"
#include "game/heroes/hero.hpp"
#include "game/reactor/engine.hpp"
#include "game/weapons/turret.hpp"

namespace game::enemies {

void contact_hitbox::attach(const enemy& owner) {
  ref = owner.self();
  sprite_index = owner.outline();
  image_speed = 0;
  image_index = 0;
  visible = false;
  x = owner.x;
  y = owner.y + row().below;
}

void contact_hitbox::on_step() {
  // The handle yields null once the owner is gone, and the box then stays where it is.
  if (const eng::instance* o = w().get(ref)) {
    x = o->x;
    y = o->y + row().below;
    // Comes last so that the owner reshapes the box at its new position.
    if (o->is_a(family(fam::foe))) static_cast<const enemy*>(o)->shape_hitbox(*this);
  }
}

void contact_hitbox::on_collision(eng::instance& other, eng::kind as) {
  const hitbox_row& r = row();
  if (as == family(fam::player)) {
    auto& h = static_cast<heroes::hero&>(other);
    if (h.invincible != 0) return;
    gs().health -= r.hero_damage;
    h.hit = r.hero_hit;
  } else if (as == eng::of<engine>()) {
    auto& e = static_cast<engine&>(other);
    // The titan takes 3 health and sets hit to 41, so more overlap is free until hit returns to 0.
    // Rows with zeros change nothing here.
    if (e.hit != 0) return;
    gs().health -= r.reactor_damage;
    e.hit = r.reactor_hit;
  } else if (as == eng::of<weapons::turret_new>()) {
    static_cast<weapons::turret_new&>(other).hurt(r.turret_damage, r.turret_hit);
  }
}

}  // namespace game::enemies
