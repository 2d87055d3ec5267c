#pragma once
// One of Nick's four bombs: hops along the ground, each floor bounce lower until it settles to
// a steady hop, turns back from a wall, and bursts into enemy-only bolts when it touches an
// enemy (taking 5 hit points from it at once) or after 7 seconds.
#include "game/core/object.hpp"

namespace game::weapons {

class nic_megabomb : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_destroy() override;
  void fields(eng::field_visitor& v) override;

  eng::real speed_x = 0;  // set by Nick
  eng::real speed_y = 0;
  eng::real speed_base = 0;
  int bouncing = 1;
  eng::real bounce = 0;  // frames of life left
  eng::real rotation = 0;

 private:
  bool meets_ground(double px, double py) const;
  void turn_vertical();
};

}  // namespace game::weapons
