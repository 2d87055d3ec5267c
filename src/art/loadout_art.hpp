#pragma once
// The loadout's icons, shared by the hero selection's grid and the shop's pictures: a weapon of
// a hero's slot, a turret kind, each on a tile of the hero's colour.
#include <array>

#include "art/canvas.hpp"
#include "art/palette.hpp"

namespace art::loadout {

inline constexpr int weapon_w = 40, weapon_h = 32;
inline constexpr int turret_w = 40, turret_h = 24;

// Each hero's tile colour, in hero order (Elita, Zeta, Neva, Oni, Nick).
inline constexpr std::array heroes{hex(0xe84a8a), hex(0x3ee8ff), hex(0x9a7cff), hex(0xff8a3a), hex(0x6ad06a)};

// The weapon alone (no tile), filling a weapon_w × weapon_h canvas.
void paint_weapon(canvas& c, int hero, int slot);
// The turret alone, filling a turret_w × turret_h canvas.
void paint_turret(canvas& c, int kind);

}  // namespace art::loadout
