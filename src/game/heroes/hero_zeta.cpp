#include "game/heroes/hero_zeta.hpp"

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_zeta_stand", "sp_zeta_run", "sp_zeta_jump", "sp_zeta_duck", "sp_zeta_hit"};

constexpr slot_shots kShots{"z_generator",      "bullet_machineg", "bullet_shell", "bullet_boomerang",
                            "bullet_shock",     "flank_generator", "flame_spray",  "bullet_cluster"};

}  // namespace

const pose_set& Hero_zeta::poses() const {
  static const pose_set p = resolve(kPoses);
  return p;
}

const slot_shots& Hero_zeta::shots() const { return kShots; }

}  // namespace game::heroes
