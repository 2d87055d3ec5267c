#include "game/heroes/hero_neva.hpp"

namespace game::heroes {
namespace {

constexpr pose_names kPoses{"sp_neva_stand", "sp_neva_run", "sp_neva_jump", "sp_neva_duck", "sp_neva_hit"};

constexpr slot_shots kShots{"bullet_n",      "bullet_machineg", "bullet_shell", "bullet_ripper",
                            "bullet_napalm", "flank_generator", "flame_spray",  "bullet_ice"};

}  // namespace

const pose_set& Hero_Neva::poses() const {
  static const pose_set p = resolve(kPoses);
  return p;
}

const slot_shots& Hero_Neva::shots() const { return kShots; }

}  // namespace game::heroes
