#pragma once
// Where the pieces of play stand in the drawing order (deeper is drawn first): the ground behind
// the moving platforms, both behind the hero's after-images, the hero in front of them all.
namespace game::heroes {

inline constexpr int kGroundDepth = 40;
inline constexpr int kLiftDepth = 30;
inline constexpr int kAfterImageDepth = 1;
inline constexpr int kHeroDepth = 0;
inline constexpr int kDeathDepth = -10;  // the burst covers whatever stood there

}  // namespace game::heroes
