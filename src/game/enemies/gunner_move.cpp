#include "game/enemies/gunner_move.hpp"

#include <cmath>

#include "game/enemies/enemy.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"

namespace game::enemies {
namespace {

constexpr double kGunnerLook = 1.5;  // a gunner tests the wall this many steps ahead
constexpr double kHeavyLook = 2;
constexpr int kCreepCap = 64;  // more than any speed; guards an enemy already stuck in ground

eng::kind solid() { return eng::of<heroes::Block>(); }
eng::kind one_way() { return eng::of<heroes::block_fake>(); }

// Steps down onto the ground until it lies 1 px below.
void land_on(enemy& e, eng::kind ground) {
  for (int n = kCreepCap; n > 0 && !e.place_meeting(e.x, e.y + 1, ground); --n) e.y += 1;
  e.grounded = 1;
  e.vsp = 0;
}

// The ground a fall of vsp would end in: a solid block, or a one-way platform it is not already
// inside; none when the way down is free.
eng::kind ground_below(const enemy& e, double dy) {
  if (e.place_meeting(e.x, e.y + dy, solid())) return solid();
  if (e.place_meeting(e.x, e.y + dy, one_way()) && !e.place_meeting(e.x, e.y, one_way())) return one_way();
  return {};
}

}  // namespace

void creep_to_wall(enemy& e) {
  const double dir = e.hsp < 0 ? -1 : 1;
  for (int n = kCreepCap; n > 0 && !e.place_meeting(e.x + dir, e.y, solid()); --n) e.x += dir;
}

bool gunner_move(enemy& e) {
  if (e.place_meeting(e.x + kGunnerLook * e.hsp, e.y, solid())) {
    if (e.hsp != 0) creep_to_wall(e);
    e.hsp = 0;
    e.set_facing(-e.facing());
  }
  e.x += e.hsp;
  // The landing test below uses the speed before gravity, so a fall by the larger speed could end
  // inside the ground, which then reads as a wall: the gunner creeps down onto it instead.
  if (e.vsp > 0) {
    if (const eng::kind g = ground_below(e, e.vsp); g.valid()) land_on(e, g);
  }
  e.y += e.vsp;
  e.grounded = e.place_meeting(e.x, e.y + 1, solid()) || e.place_meeting(e.x, e.y + 1, one_way()) ? 1 : 0;
  if (e.vsp > 0) {
    if (e.place_meeting(e.x, e.y + e.vsp, solid())) {
      land_on(e, solid());
    } else if (e.place_meeting(e.x, e.y + e.vsp, one_way())) {
      land_on(e, one_way());
    }
  }
  if (e.grounded) return false;
  e.vsp += e.grav;
  return true;
}

heavy_turn heavy_move(enemy& e, walk_flags flags) {
  if (flags.left) e.set_facing(-1);
  if (flags.right) e.set_facing(1);
  e.hsp = flags.right ? e.walksp.v : flags.left ? -e.walksp.v : 0.0;
  heavy_turn turn = heavy_turn::none;
  if (e.place_meeting(e.x + kHeavyLook * e.hsp, e.y, solid())) {
    if (e.hsp != 0) creep_to_wall(e);
    e.hsp = 0;
    turn = e.facing() < 0 ? heavy_turn::to_right : heavy_turn::to_left;
    e.set_facing(-e.facing());
  }
  e.x += e.hsp;
  const bool on_plank = e.place_meeting(e.x, e.y + 1, one_way()) && !e.place_meeting(e.x + e.hsp, e.y, one_way());
  e.grounded = e.place_meeting(e.x, e.y + 1, solid()) || on_plank ? 1 : 0;
  if (!e.grounded) e.vsp += e.grav;
  if (e.vsp > 0) {
    if (e.place_meeting(e.x, e.y + e.vsp, solid())) {
      land_on(e, solid());
    } else if (e.place_meeting(e.x, e.y + e.vsp, one_way()) && !e.place_meeting(e.x + e.hsp, e.y, one_way())) {
      land_on(e, one_way());
    }
  }
  e.y += e.vsp;
  return turn;
}

}  // namespace game::enemies
