#include "game/enemies/seekers.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/turret_side.hpp"
#include "game/weapons/turret.hpp"
#include "game/heroes/hero.hpp"

namespace game::enemies {
namespace {
constexpr double kDeadZone = 5;  // px on an axis within which it does not move on that axis
constexpr double kAnim = 0.5;
constexpr int kFlyerDepth = kEnemyDepth - 1;  // flyers in front of the walkers

double toward(double from, double to, double speed) {
  if (!(linear_distance(from, to) > kDeadZone)) return from;
  return from + (to > from ? speed : -speed);
}
}  // namespace

void seeker::on_create() {
  sprite_index = art::pic(look().look);
  mask_index = sprite_index;
  image_speed = kAnim;
  depth = kFlyerDepth;
  enemy::on_create();
}

eng::sprite_id seeker::outline() const { return art::pic(look().look); }

void seeker::behave() {
  const eng::instance* goal = w().first_of<weapons::turret_new>();
  if (!goal) goal = the_hero(w());
  if (!goal) return;  // nothing to go for: it hangs where it is
  x = toward(x, goal->x, vel);
  y = toward(y, goal->y, vel);
}

// It bursts at the end of the frame it touches the hero or the turret, so that its contact
// hitbox still hurts on that touch.
void seeker::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::target)) {  // the hero or the turret
    burst_ = true;
    return;
  }
  enemy::on_collision(other, as);
}

void seeker::on_end_step() {
  if (burst_) destroy();
}

}  // namespace game::enemies
