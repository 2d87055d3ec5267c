#pragma once
// The direction of a speed: +1, −1, or 0 when it stands still.
namespace game::heroes {

constexpr double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace game::heroes
