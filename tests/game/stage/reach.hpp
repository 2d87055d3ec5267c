#pragma once
// Models of how the hero and a walking enemy move over a placed level, frame by frame as the
// game moves them, so a test can ask what a layout lets them reach without playing it: the hero's
// walk, jump and drop through one-way platforms (its controller's order of tests), and the
// patrol walk of the enemies (walk until a wall, turn, fall off edges). Moving and falling
// platforms and conveyors are left out: nothing a layout promises may depend on them.
#include <vector>

#include "engine/box.hpp"
#include "engine/world.hpp"

namespace game::testing {

// The ground of a placed level as movement sees it.
struct ground_map {
  std::vector<eng::box> solid;   // Block: walls, floors, ceilings
  std::vector<eng::box> planks;  // block_fake: one-way for the hero, a floor for enemies
  double room_w = 0, room_h = 0;

  bool solid_at(const eng::box& b) const;
  bool plank_at(const eng::box& b) const;
};

// Reads the boxes of every Block and block_fake of the world.
ground_map ground_of(eng::world& w);

// A box relative to an instance's origin.
struct shape {
  double l, t, r, b;
  eng::box at(double x, double y) const { return {x + l, y + t, x + r, y + b}; }
};

// The hero's box and foot offset, read from its standing picture.
struct hero_body {
  shape box;
  double foot_offset;  // a one-way platform holds the hero only while its y is at most top − this
};
hero_body elita_body();

struct hero_pose {
  double x, y;
};

struct reach_result {
  std::vector<hero_pose> standing;  // every pose the hero can stand still in
  bool fell_out = false;            // some way leads out of the bottom of the room
};

// Everything the hero can reach from a start, walking, jumping and dropping through planks.
reach_result hero_reach(const ground_map& g, const hero_body& body, double x, double y);

// Where the hero comes to rest from a start with no key held (nullopt-like: ok false).
struct settle_result {
  bool ok = false;
  hero_pose pose{};
};
settle_result hero_settle(const ground_map& g, const hero_body& body, double x, double y);

// A walking enemy dropped at a point, patrolling in a direction until its box meets the target.
struct walk_result {
  bool met = false;       // its box overlapped the target
  bool fell_out = false;  // it left through the bottom of the room first
  int frames = 0;
};
walk_result patrol_walk(const ground_map& g, const shape& body, double walksp, double grav, double x, double y,
                        int direct, const eng::box& target, int max_frames);

}  // namespace game::testing
