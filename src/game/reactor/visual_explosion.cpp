/*
 * Each explosion type looks its picture up once, in a function static, and hands it to the shared
 * start, which sets frame, speed and depth.
 */
#include "game/reactor/visual_explosion.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"

namespace game {

void visual_explosion::start(eng::sprite_id look) {
  sprite_index = look;
  image_index = 0;
  image_speed = 1;
  depth = kExplosionDepth;
}

void explosion1::on_create() {
  static const eng::sprite_id look = art::pic("explosion1");
  start(look);
}

void explosion2::on_create() {
  static const eng::sprite_id look = art::pic("explosion2");
  start(look);
}

}  // namespace game
