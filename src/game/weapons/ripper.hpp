#pragma once
// Neva's ripper gun: two crossing blades that bounce off walls, floors and ceilings, five
// bounces between them each (a corner is two), then stop in their hit phase where they are.
#include "game/weapons/fan_blade.hpp"

namespace game::weapons {

// `explosion`: the hit-phase frames left.
class bullet_ripper_true : public fan_blade {
 public:
  bullet_ripper_true() : fan_blade(guided("bullet_ripper_true")) {}
  void on_step() override;

 protected:
  void start(heroes::hero* h) override;

 private:
  void hit_phase();
  int age_ = 0;
  bool stopped_ = false;
};

}  // namespace game::weapons
