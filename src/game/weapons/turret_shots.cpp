#include "game/weapons/turret_shots.hpp"

#include "game/weapons/shot_effect.hpp"
#include "game/weapons/turret.hpp"

namespace game::weapons {
namespace {

constexpr double kMissileOffset = 5;   // px above or below the muzzle
constexpr double kMissileThrust = 2;   // px per frame, away from zero
constexpr int kSmokeEvery = 4;         // frames
constexpr int kBladeBack = 24;         // frames on the way back
constexpr int kTripleSecond = 3, kTripleThird = 6;  // frames after the first shot

using flash_t = effect_of<effect_index("flash_t")>;
using flash_t2 = effect_of<effect_index("flash_t2")>;
using bullet_z2 = turret_shot_of<turret_shot_index("bullet_z2")>;

double sign(double v) { return v < 0 ? -1 : 1; }

}  // namespace

// With no turret (a shot made on its own) it keeps what it took from the hero.
void take_turret(shot& s, const turret_shot_row& r) {
  if (const turret_new* t = the_turret(s.w())) {
    s.set_facing(t->facing);
    s.vel = r.shot.speed * t->facing;
  }
  switch (r.flash) {
    case turret_flash::none: break;
    case turret_flash::turned: {
      auto* f = s.create<flash_t>(s.x + r.flash_dx * s.facing(), s.y);
      f->image_xscale *= s.facing();
      break;
    }
    case turret_flash::fixed: s.create<flash_t2>(s.x, s.y); break;
  }
}

void bullet_turret::start(heroes::hero* /*h*/) {
  y += w().random().chance(1, 2) ? -kMissileOffset : kMissileOffset;
}

void bullet_turret::fly() {
  const double step = vel;
  shot::fly();
  vel += kMissileThrust * sign(vel);
  if (++frames_ % kSmokeEvery == 0) create<effect_of<effect_index("smoke")>>(x - step, y);
}

void bullet_turret::own_fields(eng::field_visitor& v) {
  shot::own_fields(v);
  v.field("frames", frames_);
}

void bullet_chainsaw::start(heroes::hero* /*h*/) {
  if (const turret_new* t = the_turret(w())) ref = t->self();
}

// Out until its life is spent, then the same speed back for a second life; then gone.
bool bullet_chainsaw::own_end() {
  if (duration > 0) return true;
  if (back) {
    destroy();
    return false;
  }
  back = 1;
  vel = -vel;
  duration = kBladeBack;
  return true;
}

void bullet_chainsaw::on_collision(eng::instance& other, eng::kind as) {
  if (as == eng::of<turret_new>()) {
    if (back && other.self() == ref) destroy();
    return;
  }
  shot::on_collision(other, as);
}

void bullet_chainsaw::own_fields(eng::field_visitor& v) {
  shot::own_fields(v);
  v.field("ref", ref);
  v.field("back", back);
}

void z_generator2::on_create() {
  if (const turret_new* t = the_turret(w())) facing = t->facing;
  auto* f = create<flash_t>(x, y);
  f->image_xscale *= facing;
  release();
}

void z_generator2::on_step() {
  ++timer;
  if (timer == kTripleSecond || timer == kTripleThird) release();
  if (timer > kTripleThird) destroy();
}

void z_generator2::release() {
  auto* s = create<bullet_z2>(x, y);
  s->set_facing(facing);
  s->vel = kTurretShots[turret_shot_index("bullet_z2")].shot.speed * facing;
}

}  // namespace game::weapons
