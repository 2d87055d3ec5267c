/*
 * Gives a grenade its life and its launch speed on both axes.
 */
#include "game/weapons/thrown_grenade.hpp"

#include "game/heroes/hero.hpp"

namespace game::weapons {
namespace {

constexpr double kGrenadeLife = 70;
constexpr double kThrow = 7;

}  // namespace

void thrown_grenade::throw_from(heroes::hero* h, long long lift_lo, long long lift_hi) {
  duration = kGrenadeLife;
  vvel = static_cast<double>(w().random().irandom(lift_lo, lift_hi));
  // `hsp` keeps its own sign: facing 1 with hsp -4 gives 7 - 2 = 5.
  vel = kThrow * facing() + (h ? h->hsp / 2 : 0.0);
}

void thrown_grenade::guided_fields(eng::field_visitor& v) {
  v.field("vel", vel);
  v.field("vvel", vvel);
}

}  // namespace game::weapons
