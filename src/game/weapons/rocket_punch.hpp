#pragma once
// Elita's rocket punch: flies straight for 9 frames, then homes in on the nearest enemy and,
// after its first hit or once no enemy is left, steers back to her at a tenth of its damage; she
// catches it only after its first 20 frames. It ignores blocks. While it flies she fires no
// other rocket and cannot switch weapons, and her arm shows an empty tube.
#include "game/weapons/guided_shot.hpp"

namespace game::weapons {

struct rocket_steering;

class bullet_rocket : public guided_shot {
 public:
  bullet_rocket() : guided_shot(guided("bullet_rocket")) {}
  void on_step() override;
  void aim(double /*vel*/, double /*y_spread*/) override {}

  eng::handle target;
  eng::real speedx = 0, speedy = 0;
  eng::real vel = 0;

 protected:
  void start(heroes::hero* h) override;
  void touched_block() override {}
  void guided_fields(eng::field_visitor& v) override;

 private:
  void steer(const eng::instance& to, const rocket_steering& s);
  bool returning_ = false;
};

// Whether a rocket punch is out (Elita's lock on firing and switching).
bool rocket_out(const eng::world& w);
// Every rocket in flight takes this facing (there is never more than one).
void face_rockets(eng::world& w, int facing);

}  // namespace game::weapons
