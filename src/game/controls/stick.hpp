#pragma once
// The floating joystick: stands where the movement touch began and turns the pointer's offset
// from there into the movement flags; its knob follows the finger.
#include "game/core/object.hpp"

namespace game {

class stick : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("sep_x", sep_x);
    v.field("sep_y", sep_y);
  }

  double sep_x = 0;  // pointer minus the stick's centre, design pixels
  double sep_y = 0;
};

}  // namespace game
