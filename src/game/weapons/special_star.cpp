#include "game/weapons/special_star.hpp"

#include "art/registry.hpp"
#include "game/heroes/after_image.hpp"
#include "game/core/depths.hpp"

namespace game::weapons {
namespace {
constexpr double kLife = 25;
constexpr throttle_row kThrottle{.full = 6, .reduced = 0, .rearm = 3, .step = 1};
}  // namespace

void big_star::on_create() {
  static const eng::sprite_id look = art::pic("sp_shuri");
  sprite_index = look;
  image_speed = 1;
  depth = kSpecialShotDepth;
  duration = kLife;
  damage = thr.before_contacts(kThrottle);
}

// The flight counts its life down once and the frame once more: the double count is what
// gives the star its 13 steps.
void big_star::on_step() {
  if (w().get(gs().Hero)) {
    heroes::shadow_maker(*this);
    if (duration > 0) {
      duration -= 1;
      x += vel;
      y += y_spread;
      damage = thr.before_contacts(kThrottle);
    }
  }
  duration -= 1;
  if (duration <= 0) destroy();
}

void big_star::on_collision(eng::instance& /*other*/, eng::kind /*as*/) { thr.on_contact(kThrottle); }

void big_star::own_fields(eng::field_visitor& v) {
  v.field("vel", vel);
  v.field("y_spread", y_spread);
  v.field("free", thr.free);
}

}  // namespace game::weapons
