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

// Steps down to stand within 2 px of the ground below (2 px plus its hover height).
void settle(enemy& e, eng::kind ground, double hover) {
  for (int n = step_limit(e.vsp); n > 0 && !e.place_meeting(e.x, e.y + 2 + hover, ground); --n) e.y += 1;
  e.grounded = 1;
  e.vsp = 0;
}

bool blocked(const enemy& e, double px, double py, const patrol_rules& rules) {
  return e.place_meeting(px, py, eng::of<heroes::Block>()) ||
         (rules.platforms_solid && e.place_meeting(px, py, eng::of<heroes::block_fake>()));
}

}  // namespace

void patrol_move(enemy& e, const patrol_rules& rules, stride how) {
  e.hsp = how == stride::stand ? 0.0 : static_cast<double>(e.walksp) * e.direct;
  e.set_facing(e.direct);
  if (blocked(e, e.x + e.hsp, e.y, rules)) e.hsp = 0;
  if (how != stride::hold) e.x += e.hsp;
  if (e.hsp == 0) e.direct = -e.direct;
  falling_foe(e, rules);
}

void falling_foe(enemy& e, const patrol_rules& rules) {
  const eng::kind solid = eng::of<heroes::Block>();
  const eng::kind one_way = eng::of<heroes::block_fake>();
  const double h = rules.hover;
  e.grounded = e.place_meeting(e.x, e.y + 1 + h, solid) ? 1 : 0;
  if (!e.grounded) e.vsp += e.grav;
  if (e.vsp < 0 && blocked(e, e.x, e.y + e.vsp, rules)) {
    for (int n = step_limit(e.vsp); n > 0 && !blocked(e, e.x, e.y - 1, rules); --n) e.y -= 1;
    e.vsp = 0;
  }
  if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp + h, solid)) settle(e, solid, h);
  if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp + h, one_way)) settle(e, one_way, h);
  e.y += e.vsp;
}

}  // namespace game::enemies
