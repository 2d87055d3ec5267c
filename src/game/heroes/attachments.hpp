#pragma once
// The objects two heroes carry with them, created with the hero and pointing back at it through
// `ref`: Elita's arm rocket and Nick's shield (her roll's slasher is a shot, among the shots).
// Nick's shield comes with the specials; until then it only exists, switched on and off by him.
#include "game/core/object.hpp"

namespace game::heroes {

// The fist on Elita's arm while her rocket punch is selected: it follows her, takes her facing,
// shows only with her three fist-armed poses and is see-through while the rocket is out. It
// looks at the end of the frame, when her pose and the rocket's flight are both settled.
class shape_rocket : public object {
 public:
  void on_create() override;
  void on_end_step() override;
  void fields(eng::field_visitor& v) override { v.field("ref", ref); }
  eng::handle ref;
};

// Nick's shield, active while he ducks. Standing in front of him and cancelling enemy shots
// come with the specials; not built yet, so until then it is kept out of sight rather than
// shown where it was made.
class shield_nick : public object {
 public:
  void on_create() override;
  void fields(eng::field_visitor& v) override { v.field("ref", ref); }
  eng::handle ref;
};

// Creates an attachment of type T at the hero's position, pointing back at it.
template <class T>
T* attach(const object& owner) {
  T* a = owner.create<T>(owner.x, owner.y);
  a->ref = owner.self();
  return a;
}

}  // namespace game::heroes
