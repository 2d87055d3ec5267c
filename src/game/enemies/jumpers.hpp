#pragma once
// The jumping vehicles: they drive along their facing, turn at walls (ignoring walls for two
// frames after), climb onto one-way platforms they run into and jump whenever their `jumping`
// counter has run out on the ground. The bike trails exhaust puffs and leans into its turns;
// the flame tank breathes a burst of flames forward every two to three seconds.
#include "game/enemies/enemy.hpp"

namespace game::enemies {

struct jump_rules {
  double jump;               // vsp of a jump
  bool solid_ceiling_only;   // one-way platforms do not stop it from below
  bool puffs;                // trails exhaust puffs
};

// The jumping movement, after the common handling.
void jumping_move(enemy& e, int& wait_turn, int& jumping, const jump_rules& rules);

class jumper : public enemy {
 public:
  void on_create() override;

 protected:
  void behave() override;
  void own_fields(eng::field_visitor& v) override;
  virtual const jump_rules& rules() const = 0;
  // After the movement: pictures and, for the flame tank, its burst.
  virtual void after_move() = 0;

  int wait_turn = 0;
  int jumping = 0;
};

class foe_bike final : public jumper {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

 private:
  const jump_rules& rules() const override;
  void after_move() override;
};

class btank final : public jumper {
 public:
  void on_create() override;
  eng::sprite_id outline() const override;

 private:
  const jump_rules& rules() const override;
  void after_move() override;
  void own_fields(eng::field_visitor& v) override;
  int redraw() const;

  int flame_cnt = 0;
};

}  // namespace game::enemies
