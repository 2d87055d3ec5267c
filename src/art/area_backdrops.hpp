#pragma once
// The five areas' backdrops, each painted once and shared: the area screens show them whole and
// the menus' area previews show them at a third of their size.
#include "art/canvas.hpp"

namespace art {

inline constexpr int area_back_w = 600, area_back_h = 360;

// Area 0..4 (stage_art.cpp).
const canvas& area_backdrop(int area);

}  // namespace art
