#pragma once
// What every player attack carries for the enemy side: the damage it deals on each frame of
// contact and its remaining life, which enemies shorten. The attack's class is the family it is
// registered in (hero_bullet, piercing_bullet, ice_bullet, slasher); the shots derive from this.
#include "engine/real.hpp"
#include "game/core/object.hpp"

namespace game::weapons {

class attack : public object {
 public:
  void fields(eng::field_visitor& v) override {
    v.field("damage", damage);
    v.field("duration", duration);
    own_fields(v);
  }

  eng::real damage = 0;
  eng::real duration = 0;

 protected:
  virtual void own_fields(eng::field_visitor& /*v*/) {}
};

// The attack behind an instance of an attack family, or none when the type does not derive from
// the base (a roll that keeps its own fields until it is moved onto it).
attack* as_attack(eng::instance& i);

// A shot that must not hurt on every frame of contact deals its full damage once and then its
// reduced damage until `free` has run down. It re-arms only on a frame that dealt the full
// damage: re-arming whenever `free` reads 0 at contact would catch the frame it ran out on, and
// the full damage would never come back.
struct throttle_row {
  double full;     // D
  double reduced;  // R
  double rearm;    // N
  double step;     // S
  bool every_contact = false;  // re-arms on every frame of contact (the roll): once per touch
};

struct contact_throttle {
  eng::real free = 0;
  bool armed = false;  // this frame deals the full damage

  // Before contacts: the damage of this frame.
  double before_contacts(const throttle_row& t) {
    armed = !(free > 0);
    if (armed) return t.full;
    free -= t.step;
    if (free < 0) free = 0;
    return t.reduced;
  }
  // On touching an enemy (or whatever the shot counts as a hit).
  void on_contact(const throttle_row& t) {
    if (armed || t.every_contact) free = t.rearm;
  }
};

}  // namespace game::weapons
