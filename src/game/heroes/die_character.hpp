#pragma once
// What is left of the hero: the death burst plays once, then after a short pause the credits are
// saved and the scoreboard follows.
#include "game/core/object.hpp"

namespace game::heroes {

class die_character : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void fields(eng::field_visitor& v) override { v.field("wait", wait); }
  int wait = 0;  // frames left after the burst; 0 while it still plays

 private:
  void finish();
};

}  // namespace game::heroes
