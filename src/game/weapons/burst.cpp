#include "game/weapons/burst.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/families.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/area_damage.hpp"
#include "game/weapons/turret.hpp"

namespace game::weapons {
namespace {

constexpr int kBurstLife = 10;
constexpr int kBoltLife = 17;
constexpr int kBoltUnarmed = 5;  // frames before a bolt first deals damage
constexpr int kBoltRearm = 4;    // frames of no damage after each hit: full damage every 5
constexpr int kFadeBelow = 6;    // the last frames of a bolt's life: it stands and fades
constexpr double kFade = 0.1;
constexpr double kReachX = 1.9, kReachY = 2;  // the bolts' base velocities are stretched by these
constexpr double kBoltScale = 0.9;
constexpr double kBoltAnim = 0.5;

}  // namespace

void burst::on_create() {
  sprite_index = art::pic(row().burst);
  image_speed = 1;
  depth = kExplosionDepth;
  duration = kBurstLife;
  const int bolt_type = w().types().find(row().bolt);
  for (const bolt_dir& d : kBoltDirs) {
    auto* b = static_cast<bolt*>(w().create(bolt_type, x, y));
    b->velx = d.velx;
    b->vely = d.vely;
    b->image_angle = d.angle;
  }
}

void burst::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  --duration;
}

void bolt::on_create() {
  sprite_index = art::pic(row().bolt);
  image_speed = kBoltAnim;
  image_xscale = image_yscale = kBoltScale;
  depth = kExplosionDepth - 1;
  duration = kBoltLife;
  damage = 0;
  thr.free = kBoltUnarmed;
}

throttle_row bolt::throttle() const { return {.full = row().damage, .reduced = 0, .rearm = kBoltRearm, .step = 1}; }

void bolt::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  duration -= 1;
  if (duration < kFadeBelow) {
    image_alpha -= kFade;
  } else {
    x += kReachX * velx;
    y += kReachY * vely;
  }
  damage = thr.before_contacts(throttle());
}

// The enemy takes the damage by the class rule; the bolt only re-arms. The hero and the turret
// are hurt by the bolt itself, even by a bolt not armed yet, which still sets off their locks.
void bolt::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::player)) {
    if (!row().hurts_hero) return;
    hurt_hero(gs(), static_cast<heroes::hero&>(other), damage);
  } else if (as == eng::of<turret_new>()) {
    if (!row().hurts_turret) return;
    hurt_turret(static_cast<turret_new&>(other), damage);
  }
  thr.on_contact(throttle());
}

void bolt::own_fields(eng::field_visitor& v) {
  v.field("free", thr.free);
  v.field("velx", velx);
  v.field("vely", vely);
}

}  // namespace game::weapons
