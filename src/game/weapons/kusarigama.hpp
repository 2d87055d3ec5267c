#pragma once
// Oni's kusarigama: a fan of three sickles on chains. Each flies out for 8 frames, hangs for 4
// and is then pulled back to his hand, striking sparks from every enemy it touches; twelve links
// per sickle lie on the line from his hand to it. The sickles ignore blocks and hang where they
// are while he is gone.
#include "game/core/object.hpp"
#include "game/weapons/fan_blade.hpp"

namespace game::weapons {

// `explosion`: the frames of the hang left.
class true_chain : public fan_blade {
 public:
  true_chain() : fan_blade(guided("true_chain")) {}
  void on_step() override;
  void on_draw() override;

 protected:
  void start(heroes::hero* h) override;
  void touched_enemy(eng::instance& e) override;
};

// One link of a sickle's chain, `dis` thirteenths of the way from the hand to the sickle. It
// hurts nothing and goes with its sickle.
class chain_c : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override {
    v.field("dis", dis);
    v.field("follow", follow);
  }

  int dis = 0;
  eng::handle follow;
};

// The point of the chain a hero holds: 15 px ahead of him and 7 px down.
struct hand_point {
  double x, y;
};
hand_point hand_of(const eng::instance& hero, int facing);

}  // namespace game::weapons
