#include "game/heroes/attachments.hpp"

#include "art/registry.hpp"
#include "game/heroes/depths.hpp"

namespace game::heroes {

void shape_rocket::on_create() {
  static const eng::sprite_id fist = art::pic("sp_elita_rocket");
  sprite_index = fist;
  image_speed = 0;  // the fist never animates
  depth = kHeroDepth - 1;
}

void shield_nick::on_create() {
  static const eng::sprite_id glow = art::pic("sp_nic_shield_fx");
  sprite_index = glow;
  image_speed = 0;
  depth = kHeroDepth - 1;
  visible = false;
}

}  // namespace game::heroes
