#pragma once
// The selection screens' drawing order: the backdrop and portrait under the controls, the shop
// over everything but the screen fades (which cover it as the screen is left).
#include "game/core/depths.hpp"

namespace game::menus {

inline constexpr int kSelectBackDepth = kDecorationDepth;
inline constexpr int kPortraitDepth = kGroundDepth;
inline constexpr int kDialogDepth = kTitleDepth + 10;
inline constexpr int kDialogButtonDepth = kDialogDepth - 1;

static_assert(kSelectBackDepth > kPortraitDepth && kPortraitDepth > kHeroDepth && kHeroDepth > kDialogDepth &&
              kDialogButtonDepth > kFadeDepth);

}  // namespace game::menus
