#include "game/enemies/projectiles/flame_enm.hpp"

#include "game/enemies/enemy.hpp"
#include "game/weapons/shot_flame.hpp"

namespace game::enemies {
namespace {
constexpr long long kBelowLo = 2, kBelowHi = 4;  // px under the nozzle
constexpr long long kSpeedLo = 15, kSpeedHi = 18;
constexpr double kRise = 0.1;
}  // namespace

void flame_enm::on_create() {
  enemy_shot::on_create();
  eng::rng& dice = w().random();
  y += static_cast<double>(dice.irandom(kBelowLo, kBelowHi));
  vel = static_cast<double>(dice.irandom(kSpeedLo, kSpeedHi));
  image_speed = 1;
  image_index = 0;
  // The hero's flame thrower owns the loop and the watcher that stops it once no flame of either
  // side is left.
  weapons::start_flame_loop(w());
}

void flame_enm::on_step() {
  if (gen == 0) {
    gen = 1;
    // A flame whose tank is already gone keeps the facing the tank had when it breathed it.
    const eng::instance* tank = w().get(ref);
    const int f = tank && tank->is_a(family(fam::foe)) ? static_cast<const enemy*>(tank)->facing() : owner_facing;
    vel *= f;
    face_vel();
  }
  y -= kRise;
  x += vel;
  if (outside_room()) destroy();
}

}  // namespace game::enemies
