#pragma once
// The three fades that cover the play area with the fade picture: a fade-in at the start of a
// screen, a plain fade-out, and the fade-out that leads to the next screen when fully dark.
#include "game/core/object.hpp"

namespace game {

class fade_base : public object {
 public:
  void on_draw() override;
};

class fade_in_obj : public fade_base {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("wait", wait); }
  int wait = 0;  // frames left before it starts to clear
};

class fade_out_obj : public fade_base {
 public:
  void on_create() override;
  void on_step() override;
};

class fade_outroom_obj : public fade_base {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("nextroom", nextroom); }
  int nextroom = -1;
};

// The faded screen change: a new fade, and every running one told the newer target.
void fade_to(eng::world& w, int screen);

}  // namespace game
