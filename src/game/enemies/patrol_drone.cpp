#include "game/enemies/patrol_drone.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/patrol.hpp"

namespace game::enemies {
namespace {
constexpr double kWalkAnim = 0.4;  // picture frames per game frame
}  // namespace

void patrol_drone::on_create() {
  walk_ = art::pic(look().walk);
  stand_ = art::pic(look().stand);
  sprite_index = stand_;
  image_speed = kWalkAnim;
  depth = kEnemyDepth;
  enemy::on_create();
}

// The four drones share one outline, the plain drone's.
eng::sprite_id patrol_drone::outline() const {
  static const eng::sprite_id still = art::pic(kDrones[drone_index("foe_drone")].stand);
  return still;
}

void patrol_drone::behave() {
  patrol_move(*this);
  sprite_index = grounded ? walk_ : stand_;
}

}  // namespace game::enemies
