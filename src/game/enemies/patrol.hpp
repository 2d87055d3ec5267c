#pragma once
// How the patrol walkers move: straight along `direct` at `walksp`, turning about at a wall (no
// creeping up to it), and falling onto solid blocks and one-way platforms. A few walkers bend
// the rules: the ball drone takes one-way platforms for walls and ceilings, the shell drone
// hovers above the ground, and some stand or hold still for a while.
namespace game::enemies {

class enemy;

struct patrol_rules {
  double hover = 0;             // px between its feet and the ground it stands on
  bool platforms_solid = false;  // one-way platforms stop it sideways and from below
};

enum class stride {
  walk,   // the usual step
  hold,   // faces and tests the wall as usual but does not move forward
  stand,  // no speed at all: under the patrol rule it turns about every frame
};

void patrol_move(enemy& e, const patrol_rules& rules = {}, stride how = stride::walk);
// The vertical step of the patrol movement.
void falling_foe(enemy& e, const patrol_rules& rules = {});

}  // namespace game::enemies
