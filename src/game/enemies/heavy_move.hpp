#pragma once
// How the heavy walkers move: the state machine raises a walk-left or walk-right flag, the body
// creeps up to walls and turns about there, and it falls onto blocks and onto one-way platforms
// it is not walking into.
namespace game::enemies {

class enemy;

// Returns true when it turned about at a wall: the caller then walks the way it now faces.
bool heavy_move(enemy& e, int LEFT, int RIGHT);

}  // namespace game::enemies
