#pragma once
// The ball drone: a patrol drone that bounces as soon as it touches ground and takes one-way
// platforms for walls and ceilings. It curls into a ball in the air and bursts, hurting what is
// around it, when it is destroyed.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

class foe_balldrone final : public enemy {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

 private:
  void behave() override;
};

}  // namespace game::enemies
