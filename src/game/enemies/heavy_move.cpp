/*
 * Moves a heavy walker by one frame: the flags set facing and speed, a wall ahead stops and turns
 * it, then gravity and landing settle its height. The sideways step comes first, so the ground is
 * tested where the body ends up.
 */
#include "game/enemies/heavy_move.hpp"

#include <cmath>

#include "game/enemies/enemy.hpp"
#include "game/enemies/patrol.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"

namespace game::enemies {
namespace {
constexpr double kWallLook = 2;  // it tests for walls this many of its steps ahead
// A speed of 7.5 allows 10 steps of 1 px; the cap ends the loop even if no ground is met.
int step_limit(double speed) { return static_cast<int>(std::ceil(std::abs(speed))) + 2; }

void settle(enemy& e, eng::kind ground) {
  for (int n = step_limit(e.vsp); n > 0 && !e.place_meeting(e.x, e.y + 1, ground); --n) e.y += 1;
  e.grounded = 1;
  e.vsp = 0;
}
}  // namespace

bool heavy_move(enemy& e, int LEFT, int RIGHT) {
  const eng::kind solid = eng::of<heroes::Block>();
  const eng::kind one_way = eng::of<heroes::block_fake>();
  if (LEFT) e.set_facing(-1);
  if (RIGHT) e.set_facing(1);
  e.hsp = RIGHT ? static_cast<double>(e.walksp) : LEFT ? -static_cast<double>(e.walksp) : 0.0;
  bool turned = false;
  if (e.place_meeting(e.x + kWallLook * e.hsp, e.y, solid)) {
    // creep_to_wall takes its direction from hsp, so it must run before hsp is cleared.
    if (e.hsp != 0) creep_to_wall(e);
    e.hsp = 0;
    e.set_facing(-e.facing());
    turned = true;
  }
  e.x += e.hsp;
  const bool into_platform = e.place_meeting(e.x + e.hsp, e.y, one_way);
  e.grounded = e.place_meeting(e.x, e.y + 1, solid) || (e.place_meeting(e.x, e.y + 1, one_way) && !into_platform);
  // Gravity is added before the landing tests, so they probe the same distance that the final step
  // would add to y.
  if (!e.grounded) e.vsp += e.grav;
  if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp, solid)) settle(e, solid);
  else if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp, one_way) && !into_platform) settle(e, one_way);
  e.y += e.vsp;
  return turned;
}

}  // namespace game::enemies
