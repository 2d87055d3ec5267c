#include "game/enemies/projectiles/flame_enm.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/enemies/enemy.hpp"

namespace game::enemies {
namespace {
constexpr long long kBelowLo = 2, kBelowHi = 4;  // px under the nozzle
constexpr long long kSpeedLo = 15, kSpeedHi = 18;
constexpr double kRise = 0.1;
constexpr int kLoopPriority = 8;
// The loop and its watcher, which stops it once no flame of either side is left, come with the
// hero's flame thrower; the enemy flame starts them in the same way.
constexpr std::string_view kLoop = "sound_FT_Loop";
constexpr std::string_view kWatcher = "stop_fire";
}  // namespace

void flame_enm::on_create() {
  enemy_shot::on_create();
  eng::rng& dice = w().random();
  y += static_cast<double>(dice.irandom(kBelowLo, kBelowHi));
  vel = static_cast<double>(dice.irandom(kSpeedLo, kSpeedHi));
  image_speed = 1;
  image_index = 0;
  const eng::sound_id loop = art::catalog().find_sound(kLoop);
  const int watcher = w().types().find(kWatcher);
  // A loop nobody would stop is not started.
  if (loop < 0 || watcher < 0 || !gs().sfx_on || w().sound().is_playing(loop)) return;
  w().create(watcher, 0, 0);
  play_sfx(w(), loop, kLoopPriority, /*loop=*/true);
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
