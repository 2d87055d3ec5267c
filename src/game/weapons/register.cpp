#include "game/core/families.hpp"
#include "engine/type_rows.hpp"
#include "game/core/types.hpp"
#include "game/weapons/acid_splash.hpp"
#include "game/weapons/blast.hpp"
#include "game/weapons/burst.hpp"
#include "game/weapons/ice_block.hpp"
#include "game/weapons/mini_exp.hpp"
#include "game/weapons/turret.hpp"

namespace game::weapons {

void register_shot_types(eng::type_registry& r);  // register_shots.cpp
void connect_shot_types(eng::type_registry& r);
void register_turret_types(eng::type_registry& r);  // register_turret.cpp
void connect_turret_types(eng::type_registry& r);
void register_guided_types(eng::type_registry& r);  // register_guided.cpp
void connect_guided_types(eng::type_registry& r);

// The bolts pass through enemies: the enemy side treats them as piercing shots.
void register_types(eng::type_registry& r) {
  register_shot_types(r);
  register_turret_types(r);
  register_guided_types(r);
  eng::add_rows<burst_of>(r, kBursts, &burst_row::burst);
  eng::add_rows<bolt_of>(r, kBursts, &burst_row::bolt, {fid(fam::piercing_bullet)});
  r.add<exp_acid>("exp_acid");
  r.add<bolt_acid>("bolt_acid");
  eng::add_rows<blast_of>(r, kBlasts, &blast_row::type);
  r.add<mini_exp>("mini_exp");
  r.add<ice_block>("ice_block");
}

// Bolts re-arm on enemies and, for the burst that hurts everybody, hurt the hero and the turret;
// acid burns all three; blasts hurt the hero and the turret. Nothing here touches the reactor.
void connect_types(eng::type_registry& r) {
  connect_shot_types(r);
  connect_turret_types(r);
  connect_guided_types(r);
  eng::each_row_type<bolt_of>(kBursts, [&r](int t, const burst_row& b) {
    r.collides(t, family(fam::foe));
    if (b.hurts_hero) r.collides(t, family(fam::player));
    if (b.hurts_turret) r.collides(t, eng::of<turret_new>());
  });
  r.collides(eng::type_tag<bolt_acid>::id, family(fam::foe));
  r.collides(eng::type_tag<bolt_acid>::id, family(fam::player));
  r.collides(eng::type_tag<bolt_acid>::id, eng::of<turret_new>());
  eng::each_row_type<blast_of>(kBlasts, [&r](int t, const blast_row&) {
    r.collides(t, family(fam::player));
    r.collides(t, eng::of<turret_new>());
  });
}

}  // namespace game::weapons
