#pragma once
// The eight support turret kinds, by `choosen_turret`: what each fires, how far and how often,
// what it costs to set down, and its looks.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/game_state.hpp"

namespace game::weapons {

// How a kind fires once its nearest enemy is in its window.
enum class turret_fire {
  single,     // one shot ahead
  generator,  // a generator ahead, which makes the shots itself
  rail,       // one shot ahead after a load
  blade,      // throws its blade while none is out
  popup,      // one shot each way
};

struct turret_kind_row {
  std::string_view name;        // as the loadout shows it
  std::string_view build_look;  // the build animation; unmounting plays it backwards
  std::string_view look;        // the working look
  turret_fire fire = turret_fire::single;
  std::string_view shot;        // what it creates
  double speed = 0;             // × facing, set on the shot; 0: the shot sets its own
  double range = 0;             // horizontal; 0: the vertical test alone
  int nosparx = 0;              // frames between shots
  int price = 0;                // credits charged on placing
  int unmount_from = 8;         // the build frame unmounting starts at
  bool level_muzzle = false;    // the shot starts level with the turret's point, not 2 px above
};

inline constexpr std::array kTurretKinds{
    turret_kind_row{.name = "PULSE TURRET", .build_look = "sp_turret_A_mk", .look = "sp_turret_A",
                    .shot = "standard_turret", .speed = 8, .range = 150, .nosparx = 12, .price = 15},
    turret_kind_row{.name = "TRIPLE FIRE TURRET", .build_look = "sp_turret_B_mk", .look = "sp_turret_B",
                    .fire = turret_fire::generator, .shot = "z_generator2", .range = 180, .nosparx = 15,
                    .price = 15},
    turret_kind_row{.name = "CANNON TURRET", .build_look = "sp_turret_C_mk", .look = "sp_turret_C",
                    .shot = "bullet_shell2", .speed = 8, .range = 200, .nosparx = 19, .price = 20},
    turret_kind_row{.name = "MISSLE TURRET", .build_look = "sp_turret_D_mk", .look = "sp_turret_D",
                    .shot = "bullet_turret", .speed = 4, .range = 450, .nosparx = 15, .price = 20,
                    .level_muzzle = true},
    turret_kind_row{.name = "GATLING TURRET", .build_look = "sp_turret_E_mk", .look = "sp_turret_E",
                    .shot = "gaitling_turret", .speed = 16, .range = 110, .nosparx = 3, .price = 20},
    turret_kind_row{.name = "RAILGUN TURRET", .build_look = "sp_turret_F_mk", .look = "sp_turret_F",
                    .fire = turret_fire::rail, .shot = "bullet_rail_t", .speed = 8, .range = 450, .nosparx = 25,
                    .price = 30},
    turret_kind_row{.name = "BLADE TURRET", .build_look = "sp_turret_G_mk", .look = "sp_turret_G",
                    .fire = turret_fire::blade, .shot = "bullet_chainsaw", .speed = 8, .price = 25,
                    .unmount_from = 7},
    turret_kind_row{.name = "POPUP TURRET", .build_look = "sp_turret_H_mk", .look = "sp_turret_H",
                    .fire = turret_fire::popup, .shot = "pierce_turret", .speed = 12, .nosparx = 17,
                    .price = 15},
};
static_assert(kTurretKinds.size() == kTurretKindCount);

// The kinds that aim by range have one; the blade and popup turrets test the vertical band alone.
static_assert(std::ranges::all_of(kTurretKinds, [](const turret_kind_row& k) {
  const bool vertical_only = k.fire == turret_fire::blade || k.fire == turret_fire::popup;
  return k.price > 0 && k.unmount_from > 1 && (k.range > 0) != vertical_only &&
         (k.nosparx > 0) == (k.fire != turret_fire::blade);
}));

// The row of a kind; a kind outside the table is the first.
constexpr const turret_kind_row& turret_kind(int k) {
  return kTurretKinds[static_cast<std::size_t>(k >= 0 && k < kTurretKindCount ? k : 0)];
}

}  // namespace game::weapons
