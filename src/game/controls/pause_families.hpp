#pragma once
// What the pause freezes. The pause deactivates eight families by name; besides the heroes, the
// turret, the enemies and the player's shots that are in them by their own registration, the
// whole rest of the play joins them here, in one place: a director left running would go on
// spawning during a pause and, since frozen enemies count as none, judge a last chance cleared
// while the player sits in the menu. What stays awake: the ground, the scenery, the HUD
// pictures and the pause menu.
#include <array>

#include "engine/type_registry.hpp"
#include "game/core/families.hpp"

namespace game::controls {

// The eight families the pause addresses.
inline constexpr std::array kPauseFamilies{fam::target,     fam::foe,      fam::piercing_bullet, fam::hero_bullet,
                                           fam::ice_bullet, fam::item_gen, fam::interface_gen,   fam::generator_type};

// Called once every subsystem has registered its types.
void join_pause_families(eng::type_registry& r);

}  // namespace game::controls
