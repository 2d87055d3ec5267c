#pragma once
// The flame tank's flame: one run of its animation long it flies straight ahead of its tank,
// through blocks and the reactor, burning the hero and the turret and burning player shots away.
// Flames keep the flame sound looping while any burns.
#include "game/enemies/projectiles/enemy_shot.hpp"

namespace game::enemies {

class flame_enm : public enemy_shot {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override { destroy(); }

  int gen = 0;  // 1 once its first step has taken its tank's facing

 protected:
  void own_fields(eng::field_visitor& v) override { v.field("gen", gen); }
};

}  // namespace game::enemies
