#pragma once
// The turret key and its HUD icon: the chosen turret's picture in the hero's icon strip. A press
// takes down the turret standing, or else, with a grounded hero and credits enough, sets one down
// at the hero's feet for its kind's price. Nothing is refunded.
#include "game/core/object.hpp"

namespace game {

class turret_sel : public object {
 public:
  void on_key_press(eng::key k) override;
  void on_draw_screen() override;
  void fields(eng::field_visitor& v) override { v.field("turret_now", turret_now); }

  eng::handle turret_now;  // the turret it placed last
};

}  // namespace game
