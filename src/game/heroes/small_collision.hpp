#pragma once
// The steering probe of a lift: it rides at the lift's position and, while it touches an arrow
// marker, sets the lift's (movx, movy) from the arrow.
#include "game/core/object.hpp"

namespace game::heroes {

class small_collision : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("ref", ref); }
  eng::handle ref;
};

}  // namespace game::heroes
