/*
 * Resolves the five pose pictures on the first poses() call, then returns that same set; arms()
 * returns the constant kNevaArms.
 */
#include "game/heroes/hero_neva.hpp"

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_neva_stand", "sp_neva_run", "sp_neva_jump", "sp_neva_duck", "sp_neva_hit"};

}  // namespace

const pose_set& Hero_Neva::poses() const {
  static const pose_set p = resolve(kPoses);
  return p;
}

const hero_arms& Hero_Neva::arms() const { return kNevaArms; }

}  // namespace game::heroes
