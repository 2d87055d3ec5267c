#pragma once
// The heavy drone: a big patrol walker armed whenever it is airborne. On the first grounded step
// after that it sends a pair of shockwaves along the ground (unless one is still out) and rests
// for a second. Its crash costs the reactor 8 and it bursts with two drops.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

class big_drone final : public enemy {
 public:
  void on_create() override;
  void on_step() override;
  eng::sprite_id outline() const override;

 private:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;

  int explode = 1;
  int waitexp = 0;
};

}  // namespace game::enemies
