#pragma once
// The shield gunner: it walks behind its shield, and now and then braces on the ground, lowers
// the shield and fires two shots straight ahead 15 frames apart, then raises it and turns to the
// hero. A shot stopped by the shield makes it stagger into its guard. It never aims.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

class foe_sgunner : public enemy {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

  int stato = 0;
  int timer1 = 0, timer2 = 0;

 protected:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;

 private:
  enum class state { guard = 0, brace = 1, walk = 2, fire = 4, recover = 5, struck = 6 };
  void enter(state s);
  void fire();
  void guard();

  eng::sprite_id run_ = eng::no_sprite, shoot_ = eng::no_sprite, ended_ = eng::no_sprite, guard_ = eng::no_sprite,
                 jump_ = eng::no_sprite;
};

}  // namespace game::enemies
