#include "game/enemies/tracked.hpp"

#include "game/enemies/patrol.hpp"
#include "game/heroes/block.hpp"
#include "game/reactor/engine.hpp"

namespace game::enemies {
namespace {
constexpr double kHaltRise = 26;  // px up or down of the reactor, not reached
constexpr double kWallLook = 2;   // it turns this many of its steps before a wall
}  // namespace

void tracked_move(enemy& e, bool standing) {
  e.hsp = standing ? 0.0 : static_cast<double>(e.walksp) * e.direct;
  e.set_facing(e.direct);
  // It turns ahead of the wall but still makes this frame's move.
  if (e.place_meeting(e.x + kWallLook * e.hsp, e.y, eng::of<heroes::Block>())) e.direct = -e.direct;
  e.x += e.hsp;
  falling_foe(e);
}

bool tracked::in_halt_box() const {
  const engine* r = w().first_of<engine>();
  return r && eng::flt(linear_distance(r->y, y), kHaltRise) && eng::flt(linear_distance(r->x, x), reach_);
}

void tracked::halt_near_reactor(double reach) {
  reach_ = reach;
  if (in_halt_box()) {
    halted = true;
    walksp = 0;
  }
}

void tracked::on_end_step() {
  enemy::on_end_step();
  if (!halted) return;
  if (in_halt_box())
    walksp = 0;
  else
    halted = false;
}

}  // namespace game::enemies
