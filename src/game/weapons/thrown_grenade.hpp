#pragma once
// A grenade thrown from the hand: it lives 70 frames at most, leaves upwards at a random lift and
// forwards at 7 px a frame plus half the thrower's run. Its type decides how it flies and bursts.
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

class thrown_grenade : public guided_shot {
 public:
  using guided_shot::guided_shot;
  void aim(double v, double /*y_spread*/) override { vel = v; }

  eng::real vel = 0;
  eng::real vvel = 0;

 protected:
  // The throw, with a lift drawn from [lift_lo, lift_hi] px a frame (negative: up).
  void throw_from(heroes::hero* h, long long lift_lo, long long lift_hi);
  void guided_fields(eng::field_visitor& v) override;
};

}  // namespace game::weapons
