#pragma once
// A platform that gives way: the first time a hero stands on it, its trigger (follower_falling)
// nudges the hero once by (movx, movy), tells the platform to fall, and goes. The platform shakes
// for a moment, then drops with gravity, its one-way top with it, and is gone once below the area.
#include "game/heroes/mover.hpp"

namespace game::heroes {

class falling_platform : public object {
 public:
  falling_platform();
  void on_create() override;
  void on_destroy() override;
  void on_end_step() override;
  void on_draw() override;
  void fields(eng::field_visitor& v) override {
    v.field("fall", fall);
    v.field("crumble", crumble);
    v.field("vsp", vsp);
    v.field("top", top);
    v.field("trigger", trigger);
  }
  int fall = 0;
  int crumble;  // frames of shaking left once fall is set
  eng::real vsp = 0;
  eng::handle top;      // its one-way platform
  eng::handle trigger;  // its follower_falling
};

class follower_falling : public mover {
 public:
  void on_create() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override {
    mover_fields(v);
    v.field("ref", ref);
  }
  eng::handle ref;  // the platform it makes fall
};

}  // namespace game::heroes
