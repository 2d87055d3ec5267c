#pragma once
// The credits screen's scroller: a pause at the top (70 frames the first time, 40 after), a
// scroll up 2 px a frame to its lowest point, 40 frames there, and back down.
#include "game/core/object.hpp"

namespace game::menus {

class draw_credit : public object {
 public:
  static constexpr double kTop = 10, kBottom = -940;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("base", base);
    v.field("stato", stato);
    v.field("switcher", switcher);
  }
  eng::real base = kTop;  // y of the first line
  int stato = 0;
  int switcher = 70;

 private:
  enum class state { pause_top, up, pause_bottom, down };
};

}  // namespace game::menus
