#pragma once
// The heavy drone's shockwave: it runs along the ground (solid blocks and one-way platforms)
// for its 13-frame life, hurting the hero and the turret it passes through; the reactor, a solid
// block or the room's edge end it at once.
#include "game/enemies/projectiles/enemy_shot.hpp"

namespace game::enemies {

class shockwave : public enemy_shot {
 public:
  void on_create() override;
  void on_step() override;

  eng::real vsp = 0;
  eng::real grav = 0;
  int grounded = 0;

 protected:
  void touched(eng::instance& other, eng::kind as) override;
  void own_fields(eng::field_visitor& v) override;

 private:
  void fall();
};

}  // namespace game::enemies
