#pragma once
// One blade of a fanned volley (boomerang, ripper, sickle): it flies at the speeds its fan gives
// it, passes through blocks unless its own type bounces, and counts a second phase in
// `explosion` once its flight (`duration`) is spent.
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

class fan_blade : public guided_shot {
 public:
  using guided_shot::guided_shot;
  void aim(double v, double spread) override {
    vel = v;
    y_spread = spread;
  }

  eng::real vel = 0;
  eng::real y_spread = 0;
  int explosion = 0;

 protected:
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override {
    v.field("vel", vel);
    v.field("y_spread", y_spread);
    v.field("explosion", explosion);
  }

  // A frame of the flight out, at full damage.
  void fly_out() {
    duration -= 1;
    x += vel;
    y += y_spread;
    throttle(row().damage);
  }
  // A frame of the way back to a hand at (px, py); true once caught, and then gone.
  bool come_back(double px, double py, double damage) {
    pull_towards(px, py);
    if (touches_hero()) {
      destroy();
      return true;
    }
    throttle(damage);
    return false;
  }
};

}  // namespace game::weapons
