#pragma once
// Neva's ripper gun: two crossing blades that bounce off walls, floors and ceilings, five
// bounces between them each (a corner is two), then stop in their hit phase where they are.
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

class bullet_ripper_true : public guided_shot {
 public:
  bullet_ripper_true() : guided_shot(guided("bullet_ripper_true")) {}
  void on_step() override;
  void aim(double v, double spread) override {
    vel = v;
    y_spread = spread;
  }

  eng::real vel = 0;
  eng::real y_spread = 0;
  int explosion = 0;  // hit-phase frames left

 protected:
  void start(heroes::hero* h) override;
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override;

 private:
  void hit_phase();
  int age_ = 0;
  bool stopped_ = false;
};

}  // namespace game::weapons
