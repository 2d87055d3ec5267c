#include "game/weapons/special_megabomb.hpp"

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/enemies/enemy.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/core/depths.hpp"

namespace game::weapons {
namespace {

struct bomb_tuning {
  int base_low, base_high;  // random integer start of speed_base
  double weakest;           // speed_base stops weakening once it is no longer below this
  double weaken;            // divisor of speed_base per floor or ceiling contact
  double gravity;
  double spin;              // degrees of rotation per px of speed_x, backwards
  double life;              // frames
  double blow;              // hit points taken from the enemy it touches
};
constexpr bomb_tuning kBomb{.base_low = -7, .base_high = -6, .weakest = -1.5, .weaken = 1.3, .gravity = 0.5,
                            .spin = 5, .life = 7.0 * eng::kFrameRate, .blow = 5};
constexpr int kSoundPriority = 7;

}  // namespace

void nic_megabomb::on_create() {
  static const eng::sprite_id look = art::pic("sp_power_b_n");
  static const eng::sound_id thump = art::snd("snd_Nicolas_power");
  sprite_index = look;
  image_speed = 0;
  depth = kSpecialShotDepth;
  speed_base = static_cast<double>(w().random().irandom(kBomb.base_low, kBomb.base_high));
  speed_y = speed_base;
  bouncing = 1;
  bounce = kBomb.life;
  play_sfx(w(), thump, kSoundPriority);
}

// A solid block, or else a one-way platform (the platform itself, from either side).
bool nic_megabomb::meets_ground(double px, double py) const {
  return place_meeting(px, py, eng::of<heroes::Block>()) || place_meeting(px, py, eng::of<heroes::block_fake>());
}

// Up again off a floor, down again off a ceiling.
void nic_megabomb::turn_vertical() { speed_y = speed_y > 0 ? static_cast<double>(speed_base) : -speed_base; }

void nic_megabomb::on_step() {
  rotation -= kBomb.spin * speed_x;  // 1
  image_angle = rotation;
  const bool floor_or_ceiling = meets_ground(x, y + speed_y);  // 2
  if (floor_or_ceiling) {
    if (speed_base < kBomb.weakest) speed_base /= kBomb.weaken;
    turn_vertical();
  }
  if (bouncing == 1) {  // 3: a wall turns it back, and is not tested again on the next frame
    if (meets_ground(x + speed_x, y)) {
      speed_x = -speed_x;
      bouncing = 0;
      // In a corner the floor has already turned it up this frame: turning it again would
      // send it down into the floor, where it would shake against the ground until it burst.
      if (!floor_or_ceiling) turn_vertical();
    }
  } else {
    bouncing = 1;
  }
  x += speed_x;  // 4
  y += speed_y;
  speed_y += kBomb.gravity;
  bounce -= 1;  // 5
  if (!(bounce > 1)) destroy();
}

void nic_megabomb::on_collision(eng::instance& other, eng::kind /*as*/) {
  if (auto* e = dynamic_cast<enemies::enemy*>(&other)) e->hp -= kBomb.blow;
  destroy();
}

// Whichever way it ends.
void nic_megabomb::on_destroy() {
  const int burst = w().types().find("exp_damage_other");
  if (burst >= 0) w().create(burst, x, y);
}

void nic_megabomb::fields(eng::field_visitor& v) {
  v.field("speed_x", speed_x);
  v.field("speed_y", speed_y);
  v.field("speed_base", speed_base);
  v.field("bouncing", bouncing);
  v.field("bounce", bounce);
  v.field("rotation", rotation);
}

}  // namespace game::weapons
