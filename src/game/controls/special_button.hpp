#pragma once
// The special attack button: holds the charge `frame` (25 = ready), full when the stage starts
// and refilled at the hero's rate; chimes just before it is full, empties when the hero starts
// its special and draws the charge ring in the action corner. It steps after the hero, which
// reads the charge first.
#include "game/core/object.hpp"

namespace game {

class special_button : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw_screen() override;
  void fields(eng::field_visitor& v) override { v.field("frame", frame); }

  eng::real frame = 0;
};

}  // namespace game
