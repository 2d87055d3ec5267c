#pragma once
// Nick's mine launcher throws three mines in arcs of different lengths. Each spins as it flies,
// settles on solid ground or on a one-way platform and lies there until an enemy touches it or
// its 10 seconds are over, burning in its last second, and goes off in a small explosion.
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

class mine_nic : public guided_shot {
 public:
  mine_nic() : guided_shot(guided("mine_nic")) {}
  void on_step() override;
  void on_destroy() override;
  void aim(double v, double /*y_spread*/) override { x_speed = v; }

  eng::real x_speed = 0, y_speed = 0;
  double angle = 0;
  int stato = 0;

 protected:
  void start(heroes::hero* h) override;
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override;

 private:
  enum class phase { rising = 0, falling = 1, landing = 2, lying = 3, on_platform = 4 };
  void enter(phase p) { stato = static_cast<int>(p); }
  void spin_and_move();
  bool solid_meeting(double px, double py) const;
  void show_look();
};

}  // namespace game::weapons
