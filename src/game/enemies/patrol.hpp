#pragma once
// How the patrol walkers move: straight along `direct` at `walksp`, turning about at a wall (no
// creeping up to it), and falling onto solid blocks and one-way platforms.
namespace game::enemies {

class enemy;

void patrol_move(enemy& e);
// The vertical step of the patrol movement.
void falling_foe(enemy& e);

}  // namespace game::enemies
