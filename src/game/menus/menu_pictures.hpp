#pragma once
// Pictures several menu screens share: the preview of each area (six frames: three of the open
// area's loop, three of its locked look) and each hero's selection icon (frames 0 to 2 its
// selection loop, 3 its locked look).
#include <array>
#include <string_view>

#include "game/core/game_state.hpp"

namespace game::menus {

inline constexpr std::array<std::string_view, kAreaCount> kAreaPreviews{
    "sp_preview_area1", "sp_preview_area2", "sp_preview_area3", "sp_preview_area4", "sp_preview_area5"};

inline constexpr std::array<std::string_view, kHeroCount> kHeroIcons{
    "sp_choose_elita", "sp_choose_zeta", "sp_choose_neva", "sp_choose_oni", "sp_choose_nick"};

inline constexpr int kPreviewFrames = 6;
inline constexpr int kHeroIconFrames = 5;
inline constexpr int kHeroIconLocked = 3;

}  // namespace game::menus
