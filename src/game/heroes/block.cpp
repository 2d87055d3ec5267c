#include "game/heroes/block.hpp"

#include <algorithm>

#include "art/registry.hpp"
#include "game/core/screen_ids.hpp"
#include "game/core/depths.hpp"

namespace game::heroes {

int area_look(const eng::world& w) { return is_area(w.room()) ? area_index(w.room()) : 0; }

void Block::on_create() {
  static const eng::sprite_id body = art::pic("sp_block");
  sprite_index = body;
  image_speed = 0;
  depth = kGroundDepth;
}

// The body tile over the whole box, then the surface tile along its top row.
void Block::on_draw() {
  static const eng::sprite_id top = art::pic("sp_block_top");
  const eng::box b = bbox();
  const int look = area_look(w());
  const double surface = w().sprites()[static_cast<std::size_t>(top)].h;
  w().draw_sprite_tiled_in(sprite_index, look, b.l, b.t, b.l, b.t, b.r, b.b);
  w().draw_sprite_tiled_in(top, look, b.l, b.t, b.l, b.t, b.r, std::min(b.b, b.t + surface));
}

}  // namespace game::heroes
