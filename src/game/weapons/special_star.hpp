#pragma once
// One of Oni's big throwing stars: spins through walls leaving after-images and hurts an enemy
// it touches on every fourth frame. While a hero exists its life runs down twice a frame, so it
// makes 13 steps.
#include "game/weapons/attack.hpp"

namespace game::weapons {

class big_star : public attack {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;

  eng::real vel = 0;       // set by Oni
  eng::real y_spread = 0;  // px down per step, set by Oni
  contact_throttle thr;

 protected:
  void own_fields(eng::field_visitor& v) override;
};

}  // namespace game::weapons
