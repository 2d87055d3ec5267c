/*
 * Resolves the five pose pictures on the first poses() call, then returns that same set; arms()
 * returns the constant kZetaArms.
 */
#include "game/heroes/hero_zeta.hpp"

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_zeta_stand", "sp_zeta_run", "sp_zeta_jump", "sp_zeta_duck", "sp_zeta_hit"};

}  // namespace

const pose_set& Hero_zeta::poses() const {
  static const pose_set p = resolve(kPoses);
  return p;
}

const hero_arms& Hero_zeta::arms() const { return kZetaArms; }

}  // namespace game::heroes
