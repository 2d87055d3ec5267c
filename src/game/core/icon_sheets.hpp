#pragma once
// Each hero's icon strips, by `tipo2`: one frame per weapon slot, and one per turret kind. The
// loadout screen and the in-stage icons show the same pictures.
#include <array>
#include <string_view>

#include "game/core/game_state.hpp"

namespace game {

inline constexpr std::array<std::string_view, kHeroCount> kWeaponSheets{
    "sp_wep_elika_sel", "sp_wep_zeta_sel", "sp_wep_neva_sel", "sp_wep_oni_sel", "sp_wep_nick_sel"};
inline constexpr std::array<std::string_view, kHeroCount> kTurretSheets{
    "sp_turret_elika_sel", "sp_turret_zeta_sel", "sp_turret_neva_sel", "sp_turret_oni_sel", "sp_turret_nick_sel"};

}  // namespace game
