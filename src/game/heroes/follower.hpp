#pragma once
// A lift: a moving platform that carries a hero standing on it. Arrow markers steer it through
// its own probe; it moves by (movx, movy) every frame, with its one-way top.
#include "game/heroes/mover.hpp"

namespace game::heroes {

class follower : public mover {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void on_end_step() override;
  void fields(eng::field_visitor& v) override {
    mover_fields(v);
    v.field("top", top);
    v.field("probe", probe);
  }
  eng::handle top;    // its one-way platform
  eng::handle probe;  // its small_collision
};

}  // namespace game::heroes
