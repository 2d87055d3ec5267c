#include "game/core/families.hpp"
#include "engine/type_rows.hpp"
#include "game/core/types.hpp"
#include "game/enemies/contact_hitbox.hpp"
#include "game/enemies/patrol_drone.hpp"
#include "game/reactor/engine.hpp"
#include "game/weapons/turret.hpp"

namespace game::enemies {

// After the input sampler and the reactor; the hitboxes after the enemies, so that each stands
// where its owner moved to in the same frame.
void register_types(eng::type_registry& r) {
  eng::add_rows<patrol_drone_of>(r, kDrones, &drone_row::type, {fid(fam::foe)});
  eng::add_rows<contact_hitbox_of>(r, kHitboxes, &hitbox_row::type);
}

// Enemies answer the four attack classes and, where they have a crash value, run into the
// reactor; the hitboxes touch the hero, the support turret and, for the titan's, the reactor.
void connect_types(eng::type_registry& r) {
  eng::each_row_type<patrol_drone_of>(kDrones, [&r](int t, const drone_row& d) {
    for (fam f : {fam::hero_bullet, fam::piercing_bullet, fam::ice_bullet, fam::slasher}) r.collides(t, family(f));
    if (find_enemy(d.type)->crash > 0) r.collides(t, eng::of<engine>());
  });
  eng::each_row_type<contact_hitbox_of>(kHitboxes, [&r](int t, const hitbox_row& h) {
    r.collides(t, family(fam::player));
    r.collides(t, eng::of<weapons::turret_new>());
    if (h.reactor_damage > 0) r.collides(t, eng::of<engine>());
  });
}

}  // namespace game::enemies
