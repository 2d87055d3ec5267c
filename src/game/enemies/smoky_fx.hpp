#pragma once
// The bike's exhaust puff: it swells, rises and fades out over half a second, and does nothing
// else.
#include "game/core/object.hpp"

namespace game::enemies {

class smoky_fx_2 final : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("clear", clear); }

  int clear = 0;
};

}  // namespace game::enemies
