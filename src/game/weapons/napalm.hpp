#pragma once
// Neva's napalm launcher: a grenade that arcs, glances off walls and ceilings and bursts where
// it lands (or on an enemy, or after 70 frames) into two fires that run apart along the ground,
// falling off ledges and stopping at walls, until their flame has burnt out.
#include "game/weapons/thrown_grenade.hpp"

namespace game::weapons {

class bullet_napalm : public thrown_grenade {
 public:
  bullet_napalm() : thrown_grenade(guided("bullet_napalm")) {}
  void on_step() override;

 protected:
  void start(heroes::hero* h) override;
};

class double_fire : public guided_shot {
 public:
  double_fire() : guided_shot(guided("double_fire")) {}
  void on_step() override;
  void on_animation_end() override { destroy(); }
  void aim(double v, double /*y_spread*/) override {
    hsp = v;
    face(v < 0 ? -1 : 1);
  }

  eng::real hsp = 0, vsp = 0;

 protected:
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override;
};

}  // namespace game::weapons
