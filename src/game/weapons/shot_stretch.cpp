#include "game/weapons/shot_stretch.hpp"

namespace game::weapons {
namespace {
constexpr double kRailStretch = 1.8;  // horizontal scale, away from zero, per frame
constexpr double kRailThin = 0.2;     // vertical scale lost per frame...
constexpr double kRailThinnest = 0.5; // ...while above this
constexpr double kShockGrow = 0.4;
}  // namespace

void bullet_rail::fly() {
  shot::fly();
  image_xscale += image_xscale < 0 ? -kRailStretch : kRailStretch;
  if (image_yscale > kRailThinnest) image_yscale -= kRailThin;
}

void bullet_shock::fly() {
  shot::fly();
  if (image_yscale < 1) {
    image_yscale += kShockGrow;
    if (image_yscale > 1) image_yscale = 1;
  }
}

}  // namespace game::weapons
