#pragma once
// What one row of the shot catalogue says about a shot: its class, damage and throttle, speed,
// life, how it ends, what blocks do to it, its sound and its look.
#include <string_view>

#include "game/core/families.hpp"

namespace game::weapons {

// How a shot ends once its `duration` is 0 or less (or its animation has run).
enum class end_phase {
  puff,       // an impact puff where it is, then gone
  hit,        // stands still showing the hit animation for `explosion` frames, still hurting
  vanish,     // gone
  animation,  // lives one run of its own animation
  fade,       // stands and fades out
  own,        // the shot's type has its own end (the cannon shell's explosion, the roll)
};

enum class at_block {
  stop,    // `duration` 0: the end rule runs on the next frame
  remove,  // gone at once
  ignore,  // flies through walls and platforms
};

// The special behaviours; each has its own file. Plain shots need nothing beyond the row.
enum class shot_kind { plain, shell, rail, shock, ice, flame, nick, nail, blade, slasher };

// A random real lo..hi (a random integer when `whole`); lo == hi is that value, no draw.
struct roll {
  double lo = 0, hi = 0;
  bool whole = false;
  constexpr bool drawn() const { return hi > lo; }
};

struct shot_row {
  std::string_view type;
  std::string_view picture;  // the default look
  fam cls = fam::hero_bullet;
  shot_kind kind = shot_kind::plain;
  bool hero_looks = false;  // looks differ per hero where the art has one

  double damage = 0;   // full damage D
  double reduced = 0;  // reduced damage R while throttled
  double rearm = 0;    // N; 0 for a shot without throttle
  double step = 1;     // S
  bool every_contact = false;  // re-arms on every frame of contact, not only on a full hit

  double speed = 0;         // × facing
  double moving_speed = 0;  // the second speed while the hero moves; 0: none
  roll speed_roll{};        // a speed drawn at creation instead of `speed`
  bool adds_hsp = false;    // the hero's horizontal speed is added
  roll drift{};             // pixels added to y every frame of flight
  double spin = 0;          // degrees per frame, clockwise
  bool faces_speed = false; // its look follows the sign of its speed

  double duration = 1;       // at creation
  roll life{};               // a whole-number life drawn at creation instead of `duration`
  bool counted = false;      // lowered by 1 every frame (after moving)
  bool lowered_first = false;  // lowered before the end test instead
  end_phase end = end_phase::vanish;
  int explosion = 0;  // frames of the hit phase

  at_block blocks = at_block::stop;
  bool leaves_room = true;  // removed once wholly outside the room

  std::string_view sound{};
  int priority = 7;
  bool flash = false;    // a muzzle flash...
  double flash_dx = 0;   // ...this far ahead of it (× facing)

  double anim = 1;   // picture frames per game frame
  double scale = 1;  // both ways
  double yscale = 0; // a vertical scale of its own; 0: `scale`
};

}  // namespace game::weapons
