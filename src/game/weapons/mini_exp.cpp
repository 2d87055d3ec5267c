/*
 * Creation passes the picture to the inherited start, then shrinks both axes alike.
 */
#include "game/weapons/mini_exp.hpp"

#include "art/registry.hpp"

namespace game::weapons {
namespace {
constexpr double kScale = 0.9;
}

void mini_exp::on_create() {
  static const eng::sprite_id look = art::pic("mini_exp");
  start(look);
  image_xscale = image_yscale = kScale;
}

}  // namespace game::weapons
