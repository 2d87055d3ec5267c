#include "game/enemies/register.hpp"

#include <algorithm>

#include "engine/type_rows.hpp"
#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/enemies/ball_drone.hpp"
#include "game/enemies/big_drone.hpp"
#include "game/enemies/by_name.hpp"
#include "game/enemies/contact_hitbox.hpp"
#include "game/enemies/crawler.hpp"
#include "game/enemies/jumpers.hpp"
#include "game/enemies/patrol_drone.hpp"
#include "game/enemies/seekers.hpp"
#include "game/enemies/shell_seeker.hpp"
#include "game/enemies/smoky_fx.hpp"
#include "game/enemies/tank.hpp"
#include "game/enemies/titan.hpp"
#include "game/reactor/engine.hpp"

namespace game::enemies {
namespace {

void once(eng::type_registry& r, int type, eng::kind k) {
  if (type < 0 || !k.valid()) return;
  if (std::ranges::find(r.at(type).collides, k) == r.at(type).collides.end()) r.collides(type, k);
}

// Every enemy answers the four attack classes and, with a crash value, runs into the reactor.
void connect_enemy(eng::type_registry& r, int t) {
  for (fam f : {fam::hero_bullet, fam::piercing_bullet, fam::ice_bullet, fam::slasher}) once(r, t, family(f));
  const enemy_row* row = find_enemy(r.at(t).name);
  if (row && row->crash > 0) once(r, t, eng::of<engine>());
}

}  // namespace

// After the input sampler and the reactor; the shield after its crawler and the hitboxes after
// every enemy, so that each stands where its owner moved to in the same frame.
void register_types(eng::type_registry& r) {
  const int foe = fid(fam::foe);
  eng::add_rows<patrol_drone_of>(r, kDrones, &drone_row::type, {foe});
  r.add<foe_bike>("foe_bike", {foe});
  r.add<btank>("btank", {foe});
  r.add<foe_tank>("foe_tank", {foe});
  r.add<crawler>("crawler", {foe});
  r.add<big_drone>("big_drone", {foe});
  r.add<foe_balldrone>("foe_balldrone", {foe});
  r.add<shell_seeker>("shell_seeker", {foe});
  eng::add_rows<seeker_of>(r, kSeekers, &seeker_row::type, {foe});
  r.add<titan>("titan", {foe});
  r.add<shield_crawler>("shield_crawler");
  eng::add_rows<contact_hitbox_of>(r, kHitboxes, &hitbox_row::type);
  r.add<smoky_fx_2>("smoky_fx_2");
}

// Enemies answer the four attack classes and, where they have a crash value, run into the
// reactor; the seekers burst on the hero; the crawler's shield stops hero shots; the hitboxes
// touch the hero and, for the titan's, the reactor.
void connect_types(eng::type_registry& r) {
  for (int t : r.types_of(family(fam::foe))) connect_enemy(r, t);
  eng::each_row_type<seeker_of>(kSeekers, [&r](int t, const seeker_row&) { once(r, t, family(fam::player)); });
  const int shield = eng::type_tag<shield_crawler>::id;
  once(r, shield, family(fam::hero_bullet));
  once(r, shield, family(fam::ice_bullet));
  eng::each_row_type<contact_hitbox_of>(kHitboxes, [&r](int t, const hitbox_row& h) {
    once(r, t, family(fam::player));
    if (h.reactor_damage > 0) once(r, t, eng::of<engine>());
  });
  connect_named(r);
}

void connect_named(eng::type_registry& r) {
  const int shield = eng::type_tag<shield_crawler>::id;
  for (std::string_view n : kShieldStops) once(r, shield, eng::type_kind(r.find(n)));
  const eng::kind turret = eng::type_kind(r.find(kTurret));
  if (!turret.valid()) return;
  once(r, shield, turret);
  eng::each_row_type<seeker_of>(kSeekers, [&](int t, const seeker_row&) { once(r, t, turret); });
  eng::each_row_type<contact_hitbox_of>(kHitboxes, [&](int t, const hitbox_row&) { once(r, t, turret); });
}

}  // namespace game::enemies
