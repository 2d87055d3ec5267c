#pragma once
// The menu screens' backdrop: the menu picture tiled across the room, sliding right, with the
// room outside the design area blacked out (wide devices see past the menu design).
#include "game/core/object.hpp"

namespace game {

class bg_slide_menu : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override { v.field("variable", variable); }
  double variable = 0;  // the slide, pixels

 private:
  eng::sprite_id picture_ = eng::no_sprite;
};

}  // namespace game
