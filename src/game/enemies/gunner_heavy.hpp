#pragma once
// The heavy gunner: a big walker behind an energy shield that only ever looks at the hero. It
// walks one way or the other, towards the hero half the time, and when the hero stands level with
// it on the side it faces it stops, drops its shield and fires one explosive shell, at most once
// every 70 frames.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

class heavy_gunner : public enemy {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

  int stato = 0;
  int timer1 = 0, timer2 = 0;
  int LEFT = 0, RIGHT = 0;  // the walk flags of the heavy movement

 protected:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;

 private:
  enum class state { decide = 0, aim = 1, walk_left = 2, walk_right = 3, fire = 4, recover = 5 };
  void enter(state s);
  void fire();
  void trigger();

  eng::sprite_id walk_ = eng::no_sprite, stand_ = eng::no_sprite, attack_ = eng::no_sprite, fall_ = eng::no_sprite;
};

}  // namespace game::enemies
