/*
 * Adds bouncing and a change of picture to the shared patrol movement. The collision mask is set
 * once from outline(), so swapping between ball and open sprite leaves the mask alone.
 */
#include "game/enemies/ball_drone.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/patrol.hpp"

namespace game::enemies {
namespace {
constexpr patrol_rules kBouncing{.platforms_solid = true};
constexpr int kBounceMin = -12, kBounceMax = -8;  // vsp of a bounce
constexpr double kAnim = 0.4;
}  // namespace

void foe_balldrone::on_create() {
  sprite_index = art::pic("sp_balldrone_ball");
  mask_index = outline();
  image_speed = kAnim;
  depth = kEnemyDepth;
  enemy::on_create();
}

// It shares the patrol drones' outline.
eng::sprite_id foe_balldrone::outline() const {
  static const eng::sprite_id still = art::pic("sp_drone_stand");
  return still;
}

void foe_balldrone::behave() {
  patrol_move(*this, kBouncing);
  // Tested after the move, so a landing is answered in the same step: vsp becomes a whole number
  // from -12 to -8, upwards. grounded itself is not cleared, which lets the open picture show on
  // that step.
  if (grounded) vsp = static_cast<double>(w().random().irandom(kBounceMin, kBounceMax));
  static const eng::sprite_id ball = art::pic("sp_balldrone_ball"), open = art::pic("sp_balldrone_walk");
  sprite_index = grounded ? open : ball;
}

}  // namespace game::enemies
