#pragma once
// Oni's missile: 36 steps of 3, 5, 7 ... px, a puff of smoke every fourth frame, through one-way
// platforms but not through solid blocks or enemies; it ends in a burst that hurts everybody
// near, Oni and the turret too.
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

class missile_oni : public guided_shot {
 public:
  missile_oni() : guided_shot(guided("missile_oni")) {}
  void on_step() override;
  void on_destroy() override;
  void aim(double v, double /*y_spread*/) override { vel = v; }

  eng::real vel = 0;

 protected:
  void start(heroes::hero* h) override;
  void guided_fields(eng::field_visitor& v) override { v.field("vel", vel); }

 private:
  int age_ = 0;
};

}  // namespace game::weapons
