#pragma once
// The rocket launcher: it walks, and once it has walked long enough and stands on the ground it
// looks for a target every frame until one comes within 50 px up or down; then it turns to it
// and fires a salvo of two rockets 12 frames apart, and walks at least 35 frames before looking
// again.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

class mlrs : public enemy {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

  int stato = 0;
  int timer1 = 0, timer2 = 0;

 protected:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;

 private:
  enum class state { walk = 0, salvo = 2 };
  void enter(state s);
  void walk();
  void salvo();

  eng::sprite_id move_ = eng::no_sprite, stand_ = eng::no_sprite, attack_ = eng::no_sprite;
};

}  // namespace game::enemies
