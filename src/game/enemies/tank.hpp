#pragma once
// The gun tank: it rolls toward the reactor and halts in front of it, firing a shell along its
// driving direction whenever a target is level with it. It never turns to aim.
#include "game/enemies/tracked.hpp"

namespace game::enemies {

class foe_tank final : public tracked {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

 private:
  void behave() override;
  void own_fields(eng::field_visitor& v) override { v.field("reload", reload); }
  void fire();
  void show();

  int reload = 0;
};

}  // namespace game::enemies
