/*
 * Straight accelerating flight: each step moves by vel and then lengthens it, until duration runs
 * out and destruction leaves the burst.
 */
#include "game/weapons/missile_oni.hpp"

#include "game/weapons/burst.hpp"
#include "game/weapons/shot_effect.hpp"

namespace game::weapons {
namespace {

constexpr double kLife = 36;
constexpr double kFirstStep = 3;
constexpr double kGrowth = 2;
constexpr int kSmokeEvery = 4;

}  // namespace

void missile_oni::start(heroes::hero* /*h*/) {
  duration = kLife;
  vel = kFirstStep * facing();
}

void missile_oni::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  x += vel;
  duration -= 1;
  // vel has not grown yet, so x - vel is where this frame's move began.
  if (++age_ % kSmokeEvery == 0) create<effect_of<effect_index("smoke")>>(x - vel, y);
  vel += vel < 0 ? -kGrowth : kGrowth;
}

void missile_oni::on_destroy() { create<exp_dmg_all>(x, y); }

}  // namespace game::weapons
