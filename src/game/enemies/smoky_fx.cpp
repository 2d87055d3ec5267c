#include "game/enemies/smoky_fx.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"

namespace game::enemies {
namespace {
constexpr int kLife = 15;          // steps
constexpr int kFadeBelow = 6;      // the last steps fade it
constexpr double kGrow = 0.12;     // of its first size, on both axes, every step
constexpr double kRise = 1.7;      // px a step
constexpr double kFade = 0.15;     // opacity a step
constexpr double kAnim = 0.25;
constexpr int kPuffDepth = kEnemyDepth + 1;  // behind the bike
}  // namespace

void smoky_fx_2::on_create() {
  sprite_index = art::pic("smoky_fx_2");
  image_speed = kAnim;
  depth = kPuffDepth;
  clear = kLife;
}

void smoky_fx_2::on_step() {
  if (clear <= 0) {
    destroy();
    return;
  }
  image_xscale += kGrow;
  image_yscale += kGrow;
  y -= kRise;
  if (clear < kFadeBelow) image_alpha -= kFade;
  --clear;
}

}  // namespace game::enemies
