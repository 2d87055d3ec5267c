/*
 * Creates a short-lived splash that throws out four blobs, each then running on its own. Both
 * count `duration` down and destroy themselves on the step that finds it at 0. A blob's collisions
 * pass its damage to the hero and turret helpers, or take it from an enemy directly.
 */
#include "game/weapons/acid_splash.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/families.hpp"
#include "game/enemies/enemy.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/area_damage.hpp"
#include "game/weapons/turret.hpp"

namespace game::weapons {
namespace {

struct blob_throw {
  double velx, vely;
};
constexpr std::array<blob_throw, 4> kBlobs{{{4, -4}, {2, -6}, {-4, -4}, {-2, -6}}};

constexpr int kSplashLife = 4;
constexpr int kBlobLife = 32;
constexpr double kBlobDamage = 3;
constexpr int kEnemyLock = 4;  // an enemy burnt by acid is spared for this many frames
constexpr int kFadeBelow = 6;
constexpr double kFade = 0.1;
constexpr double kGravity = 1;
constexpr double kBlobAnim = 0.5;

}  // namespace

void exp_acid::on_create() {
  static const eng::sprite_id look = art::pic("exp_acid");
  sprite_index = look;
  image_speed = 1;
  depth = kExplosionDepth;
  duration = kSplashLife;
  for (const blob_throw& t : kBlobs) {
    auto* b = create<bolt_acid>(x, y);
    b->velx = t.velx;
    b->vely = t.vely;
  }
}

void exp_acid::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  --duration;
}

void bolt_acid::on_create() {
  static const eng::sprite_id look = art::pic("bolt_acid");
  sprite_index = look;
  image_speed = kBlobAnim;
  depth = kExplosionDepth - 1;
  duration = kBlobLife;
  damage = kBlobDamage;
}

void bolt_acid::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  --duration;
  // The count is lowered first, so a blob moves for 26 steps (31 down to 6), then hangs still for
  // six (5 down to 0), losing 0.6 alpha in all.
  if (duration < kFadeBelow) {
    image_alpha -= kFade;
  } else {
    // Speed is applied before gravity, so a blob thrown at -4 climbs 4+3+2+1 = 10 before it falls.
    x += velx;
    y += vely;
  }
  vely += kGravity;
}

void bolt_acid::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::player)) {
    hurt_hero(gs(), static_cast<heroes::hero&>(other), damage);
  } else if (as == family(fam::foe)) {
    auto& e = static_cast<enemies::enemy&>(other);
    // A hit does not destroy the blob, so without this lock an overlap could cost 3 hp on every
    // frame.
    if (e.invincible != 0) return;
    e.hp -= damage;
    e.invincible = kEnemyLock;
  } else if (as == eng::of<turret_new>()) {
    hurt_turret(static_cast<turret_new&>(other), damage);
  }
}

void bolt_acid::fields(eng::field_visitor& v) {
  v.field("duration", duration);
  v.field("damage", damage);
  v.field("velx", velx);
  v.field("vely", vely);
}

}  // namespace game::weapons
