/*
 * Counts a timer down each step, throwing bursts at random offsets and dimming its own picture
 * near the end, then destroys itself.
 */
#include "game/reactor/explosion_reactor.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/reactor/visual_explosion.hpp"

namespace game {
namespace {
constexpr int kBlastEvery = 3;  // frames
constexpr int kSpreadX = 30, kSpreadY = 60;
constexpr int kFadeBelow = 10;
constexpr double kFadeStep = 0.05;
}  // namespace

void explosion_reactor::on_create() {
  static const eng::sprite_id look = art::pic("explosion_reactor");
  sprite_index = look;
  depth = kReactorBurstDepth;
}

void explosion_reactor::on_step() {
  if (explosion > 0) {
    --explosion;
    // Tested after the decrement, so a start of 40 bursts at 39, 36 and on down to 0, the last in
    // the frame that destroys this object.
    if (explosion % kBlastEvery == 0) {
      eng::rng& r = w().random();
      const auto dx = static_cast<double>(r.irandom(-kSpreadX, kSpreadX));
      const auto dy = static_cast<double>(r.irandom(-kSpreadY, kSpreadY));
      create<explosion1>(x + dx, y + dy);
    }
    if (explosion < kFadeBelow) image_alpha -= kFadeStep;
  }
  if (explosion == 0) destroy();
}

}  // namespace game
