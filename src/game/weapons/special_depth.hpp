#pragma once
// The specials' shots are drawn over the hero and the enemies they cross, under the bursts.
namespace game::weapons {
inline constexpr int kSpecialShotDepth = -20;
}
