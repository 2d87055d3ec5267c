#pragma once
// Zeta's spread gun throws a fan of four boomerang blades: they fly out for 15 frames, brake for
// 10 while the hero pulls them in, and come back to her at a third of their damage. They ignore
// blocks, and hang where they are while she is gone.
#include "game/weapons/fan_blade.hpp"

namespace game::weapons {

// `explosion`: the braking frames left.
class bullet_boom_true : public fan_blade {
 public:
  bullet_boom_true() : fan_blade(guided("bullet_boom_true")) {}
  void on_step() override;

 protected:
  void start(heroes::hero* h) override;
};

// One braking step of a speed: `by` closer to 0, where 0 itself steps to +`by`.
eng::real brake(eng::real v, double by);

}  // namespace game::weapons
