#pragma once
// The families the game's rules address by name; one list, in the order they are registered.
#include "engine/kind.hpp"

namespace game {

enum class fam : int {
  player,           // the five heroes
  foe,              // every enemy
  target,           // what aiming enemies look for
  collision,        // the ground pieces
  foe_bullet,       // every enemy projectile
  hero_bullet,      // player attack that ends on a hit
  piercing_bullet,  // player attack that passes through
  ice_bullet,       // player attack that freezes
  slasher,          // roll and special attacks
  item_gen,         // frozen while paused
  interface_gen,    // frozen while paused
  generator_type,   // frozen while paused
  count
};

inline constexpr const char* kFamilyNames[] = {
    "player",     "foe",           "target",      "collision", "foe_bullet",    "hero_bullet",
    "piercing_bullet", "ice_bullet", "slasher",   "item_gen",  "interface_gen", "generator_type",
};
static_assert(sizeof(kFamilyNames) / sizeof(kFamilyNames[0]) == static_cast<int>(fam::count));

constexpr int fid(fam f) { return static_cast<int>(f); }
constexpr eng::kind family(fam f) { return eng::family_kind(static_cast<int>(f)); }

}  // namespace game
