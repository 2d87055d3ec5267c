#pragma once
// The title card: the title picture fades in and out over 40 frames, then the screen that held it
// is emptied for later visits and the title sequence runs again.
#include "game/core/object.hpp"

namespace game {

class Title_maker : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override { v.field("counter", counter); }
  int counter = 0;
};

}  // namespace game
