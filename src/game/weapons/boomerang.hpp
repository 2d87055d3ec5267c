#pragma once
// Zeta's spread gun throws a fan of four boomerang blades: they fly out for 15 frames, brake for
// 10 while the hero pulls them in, and come back to her at a third of their damage. They ignore
// blocks, and hang where they are while she is gone.
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

class bullet_boom_true : public guided_shot {
 public:
  bullet_boom_true() : guided_shot(guided("bullet_boom_true")) {}
  void on_step() override;
  void aim(double v, double spread) override {
    vel = v;
    y_spread = spread;
  }

  eng::real vel = 0;
  eng::real y_spread = 0;
  int explosion = 0;  // braking frames left

 protected:
  void start(heroes::hero* h) override;
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override;
};

// One braking step of a speed: `by` closer to 0, where 0 itself steps to +`by`.
eng::real brake(eng::real v, double by);

}  // namespace game::weapons
