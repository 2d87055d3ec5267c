/*
 * The countdown in durate, set on creation and lowered each step, decides both which frame shows
 * and when the block goes.
 */
#include "game/weapons/ice_block.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"

namespace game::weapons {
namespace {
constexpr int kLife = 80;
constexpr int kCrackedFor = 3;  // last frames showing the cracked picture
}  // namespace

void ice_block::on_create() {
  static const eng::sprite_id look = art::pic("ice_block");
  sprite_index = look;
  image_speed = 0;
  image_index = 0;
  depth = kSpecialShotDepth;
  durate = kLife;
}

void ice_block::on_step() {
  // Lowered before the test: the 80th step destroys it.
  if (--durate <= 0) {
    destroy();
    return;
  }
  image_index = durate <= kCrackedFor ? 1 : 0;
}

}  // namespace game::weapons
