#pragma once
// Explosions that are only looks: each plays its animation once from its first frame and
// removes itself. `explosion1` is the small burst of dying enemies and of the reactor's chain;
// `explosion2` the big one of a spent battery, a rocket's end and a destroyed turret.
#include "game/core/object.hpp"

namespace game {

class visual_explosion : public object {
 public:
  void on_animation_end() override { destroy(); }

 protected:
  void start(eng::sprite_id look);
};

class explosion1 : public visual_explosion {
 public:
  void on_create() override;
};

class explosion2 : public visual_explosion {
 public:
  void on_create() override;
};

}  // namespace game
