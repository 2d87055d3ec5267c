#pragma once
// A bare floor for enemies: a 480 × 320 screen on fake services with sound effects on, and the
// game's types plus still test shots of each attack class. Tests place drones, a hero, the
// reactor and shots from code, then step whole frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "art/registry.hpp"
#include "engine/field_lookup.hpp"
#include "game/core/game_world.hpp"
#include "game/core/types.hpp"
#include "game/enemies/patrol_drone.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/turret_side.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/hero_elita.hpp"
#include "game/reactor/engine.hpp"
#include "game/weapons/attack.hpp"
#include "game/test_game.hpp"

namespace game::testing {

inline constexpr double kFloorY = 240;   // top of the floor
// A drone standing on ground whose top is at t has its origin 11 px above it (its box is
// [x − 11, x + 11) × [y − 10, y + 11)); a hero's origin stands 22 px above.
inline constexpr double kDroneFeet = 11, kDroneHalf = 11;
constexpr double drone_on(double top) { return top - kDroneFeet; }
constexpr double hero_on(double top) { return top - 22; }

// A shot of one attack class that stands still with its 24 × 24 box centred on its position and
// vanishes on the first frame its life is spent; the test sets its damage and life.
// (Tag tells apart same-class stand-ins registered under other names.)
template <fam F, int Tag = 0>
class test_shot final : public weapons::attack {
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
using test_bullet = test_shot<fam::hero_bullet>;
using test_piercing = test_shot<fam::piercing_bullet>;
using test_ice = test_shot<fam::ice_bullet>;
using test_slash = test_shot<fam::slasher>;

// Nick's shield as the enemy side knows it, until its parry is built: whatever enemy projectile
// it touches is parried.
class parry_stand_in final : public object {
 public:
  void on_create() override {
    sprite_index = art::pic("ice_block");
    image_speed = 0;
  }
  void on_collision(eng::instance& other, eng::kind /*as*/) override { enemies::parry(other); }
};

inline constexpr std::string_view kParry = "test_parry";

// Oni's blade as the enemy side knows it, until the shots are in: a still piercing shot that
// destroys every enemy projectile it touches.
class blade_stand_in final : public weapons::attack {
 public:
  void on_create() override {
    sprite_index = art::pic("ice_block");
    image_speed = 0;
  }
  void on_collision(eng::instance& other, eng::kind /*as*/) override { other.destroy(); }
};

// The piercing shots that front shields stop by name; stand-ins until the shots are in.
inline constexpr std::string_view kStoppedPiercing[] = {"bullet_n", "bullet_flank", "pierce_turret"};

// The heavy gunner reads its own row: 30 off a freezing shot, a hit flash of 5.
inline constexpr std::string_view kHeavy = "heavy_gunner";

inline const eng::type_registry& enemy_test_types() {
  static const eng::type_registry r = [] {
    eng::type_registry t = game::types();
    t.add<test_bullet>("test_bullet", {fid(fam::hero_bullet)});
    t.add<test_piercing>("test_piercing", {fid(fam::piercing_bullet)});
    t.add<test_ice>("test_ice", {fid(fam::ice_bullet)});
    t.add<test_slash>("test_slash", {fid(fam::slasher)});
    const auto named = [&t]<int Tag>(std::string_view name) {
      if (t.find(name) < 0) t.add<test_shot<fam::piercing_bullet, Tag>>(std::string(name), {fid(fam::piercing_bullet)});
    };
    named.template operator()<1>(kStoppedPiercing[0]);
    named.template operator()<2>(kStoppedPiercing[1]);
    named.template operator()<3>(kStoppedPiercing[2]);
    t.collides(t.add<parry_stand_in>(std::string(kParry)), family(fam::foe_bullet));
    if (t.find("slash_blade") < 0)
      t.collides(t.add<blade_stand_in>("slash_blade", {fid(fam::piercing_bullet)}), family(fam::foe_bullet));
    return t;
  }();
  return r;
}

struct enemy_stage : test_game {
  static constexpr double kW = 480, kH = 320;

  explicit enemy_stage(std::uint64_t seed = 7) : test_game({.seed = seed, .types = &enemy_test_types()}) {
    stage_defaults();
    gs().sfx_on = 1;
    enter(sized_screen("enemy_test", kW, kH));
    gs().health = 24;
  }

  using test_game::spawn;
  // A turret put down here is a target only: with no range it never fires at the enemies a
  // test watches.
  eng::instance& spawn(std::string_view type, double x, double y) {
    eng::instance& i = *world->create(world->types().find(type), x, y);
    if (type == enemies::kTurretType) eng::set_number_field(i, "range", 0);
    return i;
  }

  heroes::Block& block(double x, double y, double width, double height) {
    return ground<heroes::Block>(x, y, width, height);
  }
  heroes::Block& floor() { return block(0, kFloorY, kW, kH - kFloorY); }

  // A drone of the named type standing on the floor, walking the given way.
  enemies::enemy& drone(std::string_view type, double x, int direct = 1) {
    auto& e = static_cast<enemies::enemy&>(spawn(type, x, drone_on(kFloorY)));
    e.direct = direct;
    return e;
  }

  // A hero standing on the floor, stopped by nothing it presses: it only takes hits.
  heroes::Hero_elita& hero(double x) {
    gs().global_available_weapons = {0, -1, -1};
    return test_game::hero(x, hero_on(kFloorY));
  }

  engine& reactor(double x) { return spawn<engine>(x, kFloorY - 32); }
  // The support turret on the floor, as a target only.
  eng::instance& turret(double x) { return spawn(enemies::kTurretType, x, kFloorY - 12); }

  template <class Shot>
  Shot& shot(double x, double y, double damage, double duration) {
    auto& s = spawn<Shot>(x, y);
    s.damage = damage;
    s.duration = duration;
    return s;
  }

  int foes() const { return world->count(family(fam::foe)); }
  bool started(std::string_view sound) const {
    const auto& s = world->sound().started_this_frame();
    return std::ranges::find(s, art::snd(sound)) != s.end();
  }
};

}  // namespace game::testing
