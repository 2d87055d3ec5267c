#pragma once
// A platform carrier: whatever it carries moves by (movx, movy) per frame.
#include "engine/world.hpp"
#include "game/core/object.hpp"
#include "game/heroes/foot_offset.hpp"

namespace game::heroes {

class hero;

// The hero's feet may sink this far below a carrier's top and it still counts as standing on it.
inline constexpr double kCarryMargin = 6;

// A carrier's one-way top: an invisible block_fake as wide as the owner's picture (the owner
// draws the deck), at the owner's position.
eng::handle build_deck(const object& owner);

class mover : public object {
 public:
  void on_step() override { foot.measure(w()); }
  eng::real movx = 0;
  eng::real movy = 0;
  foot_gauge foot;

 protected:
  void mover_fields(eng::field_visitor& v) {
    v.field("movx", movx);
    v.field("movy", movy);
    v.field("foot_offset", foot.offset);
  }
  // The hero of a collision when it stands (grounded) on the carrier.
  static hero* standing_hero(eng::instance& other);
};

}  // namespace game::heroes
