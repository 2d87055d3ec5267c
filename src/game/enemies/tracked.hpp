#pragma once
// The tracked vehicles: the gun tank and the shielded crawler roll along `direct`, turn about two
// steps before a wall and halt for good once they stand close enough in front of the reactor. The
// halt holds against the ice check, which would give them their speed back every frame.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

// The tracked movement; a standing vehicle keeps its facing and tests nothing ahead.
void tracked_move(enemy& e, bool standing);

class tracked : public enemy {
 public:
  void on_end_step() override;

 protected:
  // Reactor halt, while grounded after the movement: it stops within `reach` px across and
  // 26 px up or down of the reactor (both strictly).
  void halt_near_reactor(double reach);
  bool halted = false;

 private:
  bool in_halt_box() const;
  double reach_ = 0;
};

}  // namespace game::enemies
