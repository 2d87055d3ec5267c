#include <array>

#include "game/core/families.hpp"
#include "engine/type_rows.hpp"
#include "game/core/types.hpp"
#include "game/enemies/ball_drone.hpp"
#include "game/enemies/big_drone.hpp"
#include "game/enemies/contact_hitbox.hpp"
#include "game/enemies/crawler.hpp"
#include "game/enemies/gunner.hpp"
#include "game/enemies/gunner_heavy.hpp"
#include "game/enemies/gunner_mlrs.hpp"
#include "game/enemies/gunner_shield.hpp"
#include "game/enemies/jumpers.hpp"
#include "game/enemies/patrol_drone.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/projectiles/flame_enm.hpp"
#include "game/enemies/projectiles/shockwave.hpp"
#include "game/enemies/seekers.hpp"
#include "game/enemies/shell_seeker.hpp"
#include "game/enemies/shields.hpp"
#include "game/enemies/smoky_fx.hpp"
#include "game/enemies/tank.hpp"
#include "game/enemies/titan.hpp"
#include "game/heroes/block.hpp"
#include "game/reactor/engine.hpp"
#include "game/weapons/turret.hpp"

namespace game::enemies {
namespace {

// The class a projectile row stands for: the shockwave and the flame have their own.
template <motion M> struct shot_class { using type = enemy_shot; };
template <> struct shot_class<motion::ground> { using type = shockwave; };
template <> struct shot_class<motion::flame> { using type = flame_enm; };

template <class Base, std::size_t I>
class projectile_as final : public Base {
 public:
  const enemy_shot_row& row() const override { return kEnemyShots[I]; }
};
template <std::size_t I>
using projectile_of = projectile_as<typename shot_class<kEnemyShots[I].moves>::type, I>;

constexpr fam kAttackClasses[] = {fam::hero_bullet, fam::piercing_bullet, fam::ice_bullet, fam::slasher};

// The vehicles and flyers, in their step order.
void register_vehicles(eng::type_registry& r) {
  const int foe = fid(fam::foe);
  r.add<foe_bike>("foe_bike", {foe});
  r.add<btank>("btank", {foe});
  r.add<foe_tank>("foe_tank", {foe});
  r.add<crawler>("crawler", {foe});
  r.add<big_drone>("big_drone", {foe});
  r.add<foe_balldrone>("foe_balldrone", {foe});
  r.add<shell_seeker>("shell_seeker", {foe});
  eng::add_rows<seeker_of>(r, kSeekers, &seeker_row::type, {foe});
  r.add<titan>("titan", {foe});
}

std::array<int, 10> vehicle_types() {
  return {eng::type_tag<foe_bike>::id,      eng::type_tag<btank>::id,         eng::type_tag<foe_tank>::id,
          eng::type_tag<crawler>::id,       eng::type_tag<big_drone>::id,     eng::type_tag<foe_balldrone>::id,
          eng::type_tag<shell_seeker>::id,  eng::row_type<seeker_of>(kSeekers, 0),
          eng::row_type<seeker_of>(kSeekers, 1), eng::type_tag<titan>::id};
}

void answers_attacks(eng::type_registry& r, int t) {
  for (fam f : kAttackClasses) r.collides(t, family(f));
}

}  // namespace

// After the input sampler and the reactor. Shields come before their owners, so that a shield
// meets a shot (and blunts a blow) before the body behind it does; their owners put them in place
// after moving. The hitboxes come after the enemies, so that each stands where its owner moved
// to in the same frame.
void register_types(eng::type_registry& r) {
  eng::add_rows<shield_of>(r, kShields);
  eng::add_rows<patrol_drone_of>(r, kDrones, &drone_row::type, {fid(fam::foe)});
  eng::add_rows<gunner_of>(r, kGunners, &gunner_row::type, {fid(fam::foe)});
  r.add<mlrs>("mlrs", {fid(fam::foe)});
  r.add<foe_sgunner>("foe_sgunner", {fid(fam::foe)});
  r.add<heavy_gunner>("heavy_gunner", {fid(fam::foe)});
  register_vehicles(r);
  eng::add_rows<contact_hitbox_of>(r, kHitboxes, &hitbox_row::type);
  eng::add_rows<projectile_of>(r, kEnemyShots, {fid(fam::foe_bullet)});
  r.add<smoky_fx_2>("smoky_fx_2");
}

// Enemies answer the four attack classes and, where they have a crash value, run into the
// reactor; the hitboxes touch the hero, the support turret and, for the titan's, the reactor.
// Shields meet the shots they stop; enemy projectiles meet what they hurt or stop.
void connect_types(eng::type_registry& r) {
  eng::each_row_type<patrol_drone_of>(kDrones, [&r](int t, const drone_row& d) {
    answers_attacks(r, t);
    if (find_enemy(d.type)->crash > 0) r.collides(t, eng::of<engine>());
  });
  eng::each_row_type<gunner_of>(kGunners, [&r](int t, const gunner_row&) { answers_attacks(r, t); });
  for (int t : {eng::type_tag<mlrs>::id, eng::type_tag<foe_sgunner>::id, eng::type_tag<heavy_gunner>::id})
    answers_attacks(r, t);
  // The vehicles and flyers; those with a crash value run into the reactor, the seekers burst on
  // the hero and the turret.
  for (int t : vehicle_types()) {
    answers_attacks(r, t);
    if (find_enemy(r.at(t).name)->crash > 0) r.collides(t, eng::of<engine>());
  }
  eng::each_row_type<seeker_of>(kSeekers, [&r](int t, const seeker_row&) { r.collides(t, family(fam::target)); });
  eng::each_row_type<shield_of>(kShields, [&r](int t, const shield_row& s) {
    answers_attacks(r, t);
    if (s.wrecks_turret) r.collides(t, family(fam::target));
  });
  eng::each_row_type<contact_hitbox_of>(kHitboxes, [&r](int t, const hitbox_row& h) {
    r.collides(t, family(fam::player));
    r.collides(t, eng::of<weapons::turret_new>());
    if (h.reactor_damage > 0) r.collides(t, eng::of<engine>());
  });
  eng::each_row_type<projectile_of>(kEnemyShots, [&r](int t, const enemy_shot_row& s) {
    r.collides(t, family(fam::target));
    if (s.moves != motion::flame) {
      r.collides(t, eng::of<engine>());
      r.collides(t, eng::of<heroes::Block>());
    }
    if (s.meets_player_shots)
      for (fam f : {fam::hero_bullet, fam::ice_bullet, fam::slasher}) r.collides(t, family(f));
  });
}

}  // namespace game::enemies
