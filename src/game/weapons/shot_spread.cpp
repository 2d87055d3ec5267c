#include "game/weapons/shot_spread.hpp"

#include "game/weapons/mini_exp.hpp"
#include "game/weapons/shot_effect.hpp"

namespace game::weapons {
namespace {
constexpr double kLoneNail = 1;  // px per frame right and down when no hero aims it
constexpr double kCutRearm = 7;  // throttle after cutting a projectile (8 after an enemy)
using spark = effect_of<effect_index("slash_fx")>;
}  // namespace

void bullet_ni::start(heroes::hero* /*h*/) {
  w().create(w().types().find("bullet_ni_up"), x, y);
  w().create(w().types().find("bullet_ni_down"), x, y);
}

void nail_storm::start(heroes::hero* h) {
  if (h) return;
  vel = kLoneNail;
  vel_y = kLoneNail;
}

void nail_storm::on_destroy() { create<mini_exp>(x, y); }

void slash_blade::touched_enemy(eng::instance& e) { create<spark>(e.x, e.y); }

void slash_blade::touched_projectile(eng::instance& p) {
  throttle_row t = throttle();
  t.rearm = kCutRearm;
  thr.on_contact(t);
  create<spark>(p.x, p.y);
  p.destroy();
}

}  // namespace game::weapons
