#include "game/weapons/turret.hpp"

#include <array>
#include <cmath>
#include <string>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/hero.hpp"
#include "game/reactor/visual_explosion.hpp"
#include "game/weapons/shot.hpp"
#include "game/weapons/turret_shots.hpp"

namespace game::weapons {
namespace {

constexpr double kBand = 40;         // px above or below: an enemy level with the turret
constexpr double kMuzzle = 27;       // px ahead
constexpr double kPopupMuzzle = 26;  // px ahead and behind
constexpr double kMuzzleRise = 2;    // px above its point
constexpr double kAim = 0.35;        // animation speed while its enemy is in the window
constexpr eng::rgb kHurtTint{255, 0, 0};

struct kind_looks {
  eng::sprite_id build = eng::no_sprite, look = eng::no_sprite;
  eng::sprite_id attack = eng::no_sprite, bladeless = eng::no_sprite, loading = eng::no_sprite;
  int shot = -1;  // the type it creates
};

const kind_looks& looks_of(const eng::world& w, int kind) {
  static const auto all = [&w] {
    std::array<kind_looks, kTurretKinds.size()> a{};
    for (std::size_t k = 0; k < kTurretKinds.size(); ++k) {
      const turret_kind_row& r = kTurretKinds[k];
      a[k].build = art::pic(r.build_look);
      a[k].look = art::pic(r.look);
      a[k].shot = w.types().find(r.shot);
      if (r.fire == turret_fire::blade) {
        a[k].attack = art::pic(std::string(r.look) + "_atk");
        a[k].bladeless = art::pic(std::string(r.look) + "_noblade");
      }
      if (r.fire == turret_fire::rail) a[k].loading = art::pic(std::string(r.look) + "_load");
    }
    return a;
  }();
  return all[static_cast<std::size_t>(&turret_kind(kind) - kTurretKinds.data())];
}

bool level_with(const eng::instance& e, const eng::instance& t) { return eng::fle(std::abs(e.y - t.y), kBand); }

}  // namespace

turret_new* the_turret(eng::world& w) { return w.first_of<turret_new>(); }

void turret_new::on_create() {
  kind = gs().choosen_turret;
  nosparx = row().nosparx;
  range = row().range;
  const heroes::hero* h = current_hero(w());
  facing = h ? h->facing() : 1;
  image_xscale = facing;
  sprite_index = looks_of(w(), kind).build;
  image_index = 0;
  image_speed = 1;
  depth = kTurretDepth;
}

bool turret_new::hurt(double damage, int lock) {
  if (hit != 0) return false;
  hp -= damage;
  hit = lock;
  return true;
}

void turret_new::on_step() {
  if (nospark > 0) --nospark;
  if (unmount) {
    take_down();
  } else if (build) {
    work();
  } else {
    build_up();
  }
}

// Backwards through the build animation from the frame the kind names, then gone.
void turret_new::take_down() {
  if (build) {
    build = 0;
    sprite_index = looks_of(w(), kind).build;
    image_index = row().unmount_from;
    image_speed = 0;
    return;
  }
  if (image_index > 1) {
    image_speed = -1;
  } else {
    destroy();
  }
}

void turret_new::build_up() {
  sprite_index = looks_of(w(), kind).build;
  image_speed = 1;
  if (image_index < image_number() - 1) return;
  build = 1;
  sprite_index = looks_of(w(), kind).look;
  image_index = 0;
  // The blade turret's saw keeps spinning; the guns stand still until they aim.
  image_speed = row().fire == turret_fire::blade ? 1 : 0;
}

void turret_new::work() {
  if (hit > 0) {
    image_blend = kHurtTint;
    --hit;
  } else {
    image_blend = eng::c_white;
  }
  if (const eng::instance* e = w().nearest(family(fam::foe), x, y)) {
    facing = e->x > x ? 1 : -1;
    image_xscale = facing;
    fire_test(*e);
  } else {
    idle();
  }
  if (hp <= 0) destroy();
}

// Only the nearest enemy counts: out of the window, nothing is fired at anyone.
void turret_new::fire_test(const eng::instance& e) {
  const turret_kind_row& r = row();
  const kind_looks& l = looks_of(w(), kind);
  switch (r.fire) {
    case turret_fire::blade:
      if (blade_out()) {
        show(l.bladeless);
      } else if (level_with(e, *this)) {
        show(l.attack);
        if (image_index >= image_number() - 1) fire(kMuzzle, -kMuzzleRise, r.speed);
      } else {
        show(l.look);
      }
      return;
    case turret_fire::popup:
      if (!level_with(e, *this)) {
        stop();
        return;
      }
      image_speed = kAim;
      if (nospark != 0) return;
      // The look of each is fixed, whichever way it flies.
      if (auto* s = dynamic_cast<shot*>(fire(kPopupMuzzle, -kMuzzleRise, r.speed))) s->set_facing(1);
      if (auto* s = dynamic_cast<shot*>(fire(-kPopupMuzzle, -kMuzzleRise, -r.speed))) s->set_facing(-1);
      nospark = nosparx;
      return;
    case turret_fire::single:
    case turret_fire::generator:
    case turret_fire::rail:
      break;
  }
  if (!level_with(e, *this) || !eng::fle(std::abs(e.x - x), range)) {
    stop();
    return;
  }
  image_speed = kAim;
  if (nospark != 0) return;
  if (r.fire == turret_fire::rail) {
    // Loading keeps `nospark` at 0, so it goes on next frame.
    if (turret_F_wait > 0) {
      --turret_F_wait;
      show(l.loading);
      return;
    }
    turret_F_wait = kTurretLoad;
    show(l.look);
  }
  fire(kMuzzle, r.level_muzzle ? 0 : -kMuzzleRise, r.speed);
  nospark = nosparx;
}

void turret_new::idle() {
  if (row().fire != turret_fire::blade) {
    stop();
    return;
  }
  const kind_looks& l = looks_of(w(), kind);
  show(blade_out() ? l.bladeless : l.look);
}

void turret_new::stop() {
  image_speed = 0;
  image_index = 0;
}

// A new look starts at its first frame; the same look runs on.
void turret_new::show(eng::sprite_id look) {
  if (sprite_index == look) return;
  sprite_index = look;
  image_index = 0;
}

bool turret_new::blade_out() const {
  bool out = false;
  w().each_of<chainsaw_shot>([&](const chainsaw_shot& b) { out = out || b.ref == self(); });
  return out;
}

// A shot ahead (dx × facing) at the speed the kind sets; a generator takes its own.
eng::instance* turret_new::fire(double dx, double dy, double speed) {
  eng::instance* i = w().create(looks_of(w(), kind).shot, x + dx * facing, y + dy);
  if (auto* s = dynamic_cast<shot*>(i)) s->vel = speed * facing;
  return i;
}

// Blown up, it leaves a blast; taken down, nothing.
void turret_new::on_destroy() {
  if (!unmount) create<explosion2>(x, y);
}

void turret_new::fields(eng::field_visitor& v) {
  v.field("kind", kind);
  v.field("hp", hp);
  v.field("hit", hit);
  v.field("build", build);
  v.field("unmount", unmount);
  v.field("nospark", nospark);
  v.field("nosparx", nosparx);
  v.field("range", range);
  v.field("turret_F_wait", turret_F_wait);
  v.field("facing", facing);
}

}  // namespace game::weapons
