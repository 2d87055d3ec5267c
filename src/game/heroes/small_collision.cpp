/*
 * Copies the position of the mover behind ref, then steers it by the arrows touched there; without
 * such a mover it does nothing.
 */
#include "game/heroes/small_collision.hpp"

#include "art/registry.hpp"
#include "game/heroes/arrow_marker.hpp"
#include "game/heroes/mover.hpp"

namespace game::heroes {

void small_collision::on_create() {
  static const eng::sprite_id probe = art::pic("sp_small_collision");
  sprite_index = probe;
  image_speed = 0;
  visible = false;
}

void small_collision::on_step() {
  auto* m = dynamic_cast<mover*>(w().get(ref));
  if (!m) return;
  x = m->x;
  y = m->y;
  // Of several arrows touched, the last in kArrows wins.
  for (std::size_t n = 0; n < kArrows.size(); ++n)
    if (place_meeting(x, y, arrow_kind(n))) {
      m->movx = kArrows[n].movx;
      m->movy = kArrows[n].movy;
    }
}

}  // namespace game::heroes
