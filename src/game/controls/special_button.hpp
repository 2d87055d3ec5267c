#pragma once
// The special attack button: draws the charge ring in the action corner and holds the charge
// `frame` (25 = ready) that the hero reads before this button's step.
#include "game/core/object.hpp"

namespace game {

class special_button : public object {
 public:
  void on_draw_screen() override;
  void fields(eng::field_visitor& v) override { v.field("frame", frame); }

  // Not built yet: the charge comes with the hero specials (starting full, refilling at the
  // hero's rate, reset on use, the ready and trigger sounds). Until then it stays empty.
  eng::real frame = 0;
};

}  // namespace game
