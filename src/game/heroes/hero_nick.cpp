/*
 * Picks between two pose tables by the parry countdown, and switches the attached shield on or off
 * from the picture he has as the frame starts.
 */
#include "game/heroes/hero_nick.hpp"

#include "game/heroes/attachments.hpp"

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_nic_stand", "sp_nic_run", "sp_nic_jump", "sp_nic_shield", "sp_nic_hit"};
constexpr pose_names kParryPoses{"sp_nic_stand", "sp_nic_run", "sp_nic_jump", "sp_nic_parry", "sp_nic_hit"};

const pose_set& shield_poses() {
  static const pose_set p = resolve(kPoses);
  return p;
}
const pose_set& parry_poses() {
  static const pose_set p = resolve(kParryPoses);
  return p;
}

}  // namespace

const pose_set& Hero_Nick::poses() const { return parry > 0 ? parry_poses() : shield_poses(); }

const hero_arms& Hero_Nick::arms() const { return kNickArms; }

void Hero_Nick::create_attachments() {
  auto* s = attach<shield_nick>(*this);
  s->image_speed = 0;
  shieldx = s->self();
}

void Hero_Nick::destroy_attachments() {
  if (eng::instance* s = w().get(shieldx)) s->destroy();
}

// The shield is up exactly in the frames that begin with him ducking behind it.
void Hero_Nick::frame_start() {
  // Counts down before the shield test: a parry of 1 becomes 0 here, and poses() then returns the
  // shield table.
  if (parry > 0) parry -= 1;
  eng::instance* s = w().get(shieldx);
  if (!s) return;
  // Both tables are checked because the picture may still come from the other one when parry has
  // just started or run out.
  if (sprite_index == shield_poses()[pose::duck] || sprite_index == parry_poses()[pose::duck])
    w().activate(*s);
  else
    w().deactivate(*s);
}

}  // namespace game::heroes
