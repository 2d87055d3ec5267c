#pragma once
// How the gunners and the heavy types move. Gunners walk where their state machine points them,
// turn about at a wall after creeping up to it, and fall onto solid blocks and one-way platforms.
// Heavy types walk by two flags, turn about at a wall (their state follows) and fall the same way.
namespace game::enemies {

class enemy;

// Moves 1 px at a time in the direction of `hsp` while the next pixel is free of solid blocks.
void creep_to_wall(enemy& e);

// True when the gunner is airborne after the move (its airborne picture shows).
bool gunner_move(enemy& e);

enum class heavy_turn { none, to_left, to_right };
struct walk_flags {
  int& left;
  int& right;
};
// The turn at a wall, which the caller answers with its walk state; `grounded` is set.
heavy_turn heavy_move(enemy& e, walk_flags flags);

}  // namespace game::enemies
