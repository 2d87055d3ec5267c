#pragma once
// The stage score entered among its area's best five: a score equal to a stored one goes above
// it, the places below move down with their heroes and the fifth falls off; a new best is posted
// to the area's leaderboard on the phones. The score is then spent (0); a score below all five
// is not entered and keeps its value.
#include "engine/world.hpp"

namespace game {

// Returns the place it took (0 = best), or -1 when it is below all five.
int record_score(eng::world& w, int area);

}  // namespace game
