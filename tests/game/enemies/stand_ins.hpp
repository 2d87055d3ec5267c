#pragma once
// Bare stand-ins for what the vehicles make or meet but other parts of the game build: the
// support turret (only `hp` and `hit`, a 24 × 24 box on its position), the enemy projectiles the
// vehicles fire (they keep the fields their maker sets and stand still) and a named turret shot.
// Each is registered only while the game has no type of that name, so tests run unchanged once
// the real ones are in.
#include <array>
#include <string_view>

#include "art/registry.hpp"
#include "engine/type_registry.hpp"
#include "game/core/object.hpp"
#include "game/enemies/register.hpp"
#include "game/weapons/attack.hpp"

namespace game::testing {

class stand_in_turret final : public object {
 public:
  void on_create() override {
    sprite_index = art::pic("ice_block");
    image_speed = 0;
    visible = false;
  }
  void fields(eng::field_visitor& v) override {
    v.field("hp", hp);
    v.field("hit", hit);
  }
  eng::real hp = 20;
  int hit = 0;
};

template <std::size_t I>
class stand_in_projectile final : public object {
 public:
  void on_create() override {
    sprite_index = art::pic("ice_block");
    image_speed = 0;
    visible = false;
  }
  void fields(eng::field_visitor& v) override {
    v.field("vel", vel);
    v.field("ref", ref);
  }
  eng::real vel = 0;
  eng::handle ref;
};

// A turret shot the crawler's shield stops by name; the enemy side sees it as piercing.
class stand_in_turret_shot final : public weapons::attack {
 public:
  void on_create() override {
    sprite_index = art::pic("ice_block");
    image_speed = 0;
    visible = false;
  }
  void on_step() override {
    if (duration <= 0) destroy();
  }
};

inline constexpr std::array<std::string_view, 4> kVehicleShots{"tank_bullet", "bullet_crawler", "wave", "flame_enm"};

inline void add_stand_ins(eng::type_registry& t) {
  if (t.find("turret_new") < 0) t.add<stand_in_turret>("turret_new", {fid(fam::target)});
  if (t.find("pierce_turret") < 0) t.add<stand_in_turret_shot>("pierce_turret", {fid(fam::piercing_bullet)});
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((t.find(kVehicleShots[I]) < 0 ? (void)t.add<stand_in_projectile<I>>(std::string(kVehicleShots[I]),
                                                                         {fid(fam::foe_bullet)})
                                   : (void)0),
     ...);
  }(std::make_index_sequence<kVehicleShots.size()>{});
  enemies::connect_named(t);
}

}  // namespace game::testing
