/*
 * Fills a new decoration's drawing fields from its table row, picking a random first frame where
 * the row asks.
 */
#include "game/stage/decoration.hpp"

#include "art/registry.hpp"

namespace game {

void decoration::on_create() {
  depth = kDecorationDepth;
  sprite_index = art::pic(row_.picture);
  image_speed = row_.speed;
  image_alpha = row_.alpha;
  image_index = row_.random_start ? static_cast<double>(w().random().irandom(0, image_number() - 1)) : 0.0;
}

}  // namespace game
