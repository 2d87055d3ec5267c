/*
 * Supplies his pose and weapon tables, and tells the shared sideways move when the picture that
 * began the frame forbids it.
 */
#include "game/heroes/hero_oni.hpp"

#include <algorithm>

#include "art/registry.hpp"

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_oni_stand", "sp_oni_run", "sp_oni_jump", "sp_oni_duck", "sp_oni_hit"};

// The heat saber's and the missile launcher's firing poses root him.
constexpr int kSaberSlot = 3, kMissileSlot = 7;
// The standing names cover running too, since both slots use the same picture for the two stances;
// their airborne pictures differ, so he still moves sideways in a jump.
constexpr std::array<std::string_view, 2> kRootingPoses{kOniArms.slot[kSaberSlot].pictures.standing,
                                                        kOniArms.slot[kMissileSlot].pictures.standing};

}  // namespace

const pose_set& Hero_Oni::poses() const {
  static const pose_set p = resolve(kPoses);
  return p;
}

const hero_arms& Hero_Oni::arms() const { return kOniArms; }

bool Hero_Oni::holds_x(eng::sprite_id start_picture) const {
  static const std::array<eng::sprite_id, 2> rooting{art::pic(kRootingPoses[0]), art::pic(kRootingPoses[1])};
  return std::ranges::find(rooting, start_picture) != rooting.end();
}

}  // namespace game::heroes
