#pragma once
// One of Zeta's four sparks: flies level through walls for 44 frames, hurting an enemy it
// touches on every second frame, then stops and fades. Its look is never mirrored.
#include "game/weapons/attack.hpp"

namespace game::weapons {

class mega_spark : public attack {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;

  eng::real vel = 0;  // set by Zeta
  contact_throttle thr;

 protected:
  void own_fields(eng::field_visitor& v) override;
};

}  // namespace game::weapons
