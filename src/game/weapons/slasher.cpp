#include "game/weapons/slasher.hpp"

#include "art/registry.hpp"

namespace game::weapons {

// Its outline is the roll's; the hero draws the roll itself.
void slasher::start(heroes::hero* /*h*/) {
  visible = false;
  image_speed = 0;
}

// It lives as long as its hero; each frame it stands where the hero stands and sets its damage.
bool slasher::own_end() {
  eng::instance* owner = w().get(ref);
  if (!owner) {
    destroy();
    return false;
  }
  x = owner->x;
  y = owner->y;
  damage = thr.before_contacts(throttle());
  return false;
}

double slasher::full_damage() const {
  static const eng::sprite_id roll = art::pic("sp_elita_roll");
  const eng::instance* owner = w().get(ref);
  return owner && owner->sprite_index == roll ? row().damage : 0;
}

void slasher::own_fields(eng::field_visitor& v) {
  shot::own_fields(v);
  v.field("ref", ref);
}

}  // namespace game::weapons
