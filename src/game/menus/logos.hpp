#pragma once
// The logo sequence: three full-screen pictures fading in and out over 300 frames, then the main
// menu. A touch held once the first picture has gone ends it early.
#include <array>

#include "game/core/object.hpp"

namespace game::menus {

class menu_begin : public object {
 public:
  static constexpr int kTimer = 300;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("timer", timer);
    v.field("alfa", alfa);
  }
  int timer = kTimer;
  eng::real alfa = 0;  // the picture's opacity
};

}  // namespace game::menus
