/*
 * Turns picture names into sprite ids; resolve() fills the set by index, so names must follow the
 * pose order.
 */
#include "game/heroes/poses.hpp"

#include "art/registry.hpp"

namespace game::heroes {

pose_set resolve(const pose_names& names) {
  pose_set s;
  for (std::size_t i = 0; i < kPoseCount; ++i) s.pic[i] = art::pic(names[i]);
  return s;
}

eng::sprite_id optional_picture(std::string_view name) { return art::catalog().find_picture(name); }

}  // namespace game::heroes
