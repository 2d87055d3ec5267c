#include "game/enemies/patrol.hpp"

#include <cmath>

#include "game/enemies/enemy.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"

namespace game::enemies {
namespace {

// A pixel-by-pixel approach never takes more steps than the speed it replaces and the pixels of
// clearance it keeps; the cap only guards an enemy already stuck in the ground.
constexpr int kSlack = 2;
int step_limit(double speed) { return static_cast<int>(std::ceil(std::abs(speed))) + kSlack; }

// Steps down to stand within 2 px of the ground below.
void settle(enemy& e, eng::kind ground) {
  for (int n = step_limit(e.vsp); n > 0 && !e.place_meeting(e.x, e.y + 2, ground); --n) e.y += 1;
  e.grounded = 1;
  e.vsp = 0;
}

}  // namespace

void patrol_move(enemy& e) {
  const eng::kind solid = eng::of<heroes::Block>();
  e.hsp = e.walksp * e.direct;
  e.set_facing(e.direct);
  if (e.place_meeting(e.x + e.hsp, e.y, solid)) e.hsp = 0;
  e.x += e.hsp;
  if (e.hsp == 0) e.direct = -e.direct;
  falling_foe(e);
}

void falling_foe(enemy& e) {
  const eng::kind solid = eng::of<heroes::Block>();
  const eng::kind one_way = eng::of<heroes::block_fake>();
  e.grounded = e.place_meeting(e.x, e.y + 1, solid) ? 1 : 0;
  if (!e.grounded) e.vsp += e.grav;
  if (e.vsp < 0 && e.place_meeting(e.x, e.y + e.vsp, solid)) {
    for (int n = step_limit(e.vsp); n > 0 && !e.place_meeting(e.x, e.y - 1, solid); --n) e.y -= 1;
    e.vsp = 0;
  }
  if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp, solid)) settle(e, solid);
  if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp, one_way)) settle(e, one_way);
  e.y += e.vsp;
}

}  // namespace game::enemies
