#include "game/heroes/hero_oni.hpp"

#include <algorithm>

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_oni_stand", "sp_oni_run", "sp_oni_jump", "sp_oni_duck", "sp_oni_hit"};

// The heat-saber and missile poses. The arsenal sets them and brings their pictures; until it
// does, they are not in the catalogue and never pin him.
constexpr std::array<std::string_view, 2> kRootingPoses{"sp_oni_slash", "sp_oni_fire14"};

}  // namespace

const pose_set& Hero_Oni::poses() const {
  static const pose_set p = resolve(kPoses);
  return p;
}

const hero_arms& Hero_Oni::arms() const { return kOniArms; }

bool Hero_Oni::holds_x(eng::sprite_id start_picture) const {
  static const std::array<eng::sprite_id, 2> rooting{optional_picture(kRootingPoses[0]),
                                                     optional_picture(kRootingPoses[1])};
  return start_picture != eng::no_sprite && std::ranges::find(rooting, start_picture) != rooting.end();
}

}  // namespace game::heroes
