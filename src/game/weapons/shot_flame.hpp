#pragma once
// The flame thrower's flames, and the watcher that keeps the flame sound looping while any
// flame, the hero's or an enemy's, is still burning.
#include "game/core/object.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {

class flame_spray : public shot {
 protected:
  void start(heroes::hero* h) override;
};

class stop_fire : public object {
 public:
  void on_step() override;
};

// Starts the looping flame sound with its watcher unless it already plays; flames of either
// side call it when they are made.
void start_flame_loop(eng::world& w);

}  // namespace game::weapons
