#pragma once
// The stage's HUD pictures, drawn in the screen-space layer by the placement rule: the frames
// of the weapon and turret icons, the current weapon's icon, and the credits counter. They
// stay on screen through a pause. The menu counter shows the credits on the menus that hold one.
#include <string>

#include "game/core/object.hpp"

namespace game {

class wep_cont : public object {
 public:
  void on_draw_screen() override;
};

class weapon_sel : public object {
 public:
  void on_draw_screen() override;
};

class score_credit : public object {
 public:
  void on_draw_screen() override;
};

class score_credit_menu : public object {
 public:
  void on_draw() override;
};

// The credits as the counters write them: a whole number.
std::string credits_text(double money);

}  // namespace game
