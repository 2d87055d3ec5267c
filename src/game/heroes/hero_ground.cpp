// The hero's platform physics: the sideways move against walls, and the ground test, ceiling,
// landings and vertical move of steps 10 and 11. The specials run these pieces too.
#include <cmath>

#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/heroes/hero.hpp"
#include "game/heroes/sign.hpp"

namespace game::heroes {
namespace {

// A pixel-by-pixel approach never needs more steps than the speed it replaces, plus the one or
// two pixels of clearance it keeps; the cap only guards against a hero already stuck in a block.
constexpr int kNudgeSlack = 2;
int nudge_limit(double speed) { return static_cast<int>(std::ceil(std::abs(speed))) + kNudgeSlack; }

}  // namespace

void hero::horizontal_move(eng::sprite_id start_picture) {
  if (holds_x(start_picture)) return;
  const eng::kind block = eng::of<Block>();
  if (place_meeting(x + hsp, y, block)) {
    const double s = sign(hsp);
    for (int n = nudge_limit(hsp); s != 0 && n > 0 && !place_meeting(x + s, y, block); --n) x += s;
    hsp = 0;
  }
  x += hsp;
}

// A one-way platform holds a hero that stands on it or comes down onto it, never one rising
// through it: in the frame its feet pass the top it would count as grounded, skip gravity and
// could jump again in mid-air. A hero that stood on it and has just pressed jump still stands
// (grounded from the frame before), so a jump from a platform rises as one from a block.
void hero::ground_test() {
  const bool on_plank = gs().KEY_DDOWN == 0 && (vsp >= 0 || grounded == 1);
  const bool below = place_meeting(x, y + 1, eng::of<Block>()) || (on_plank && place_meeting(x, y + 1, eng::of<Block3>()));
  grounded = below ? 1 : 0;
}

// Whole-pixel steps from a fractional height stop up to a pixel short: the rest of the way is
// closed so the feet rest on the ground (and the head sits one pixel under a ceiling) exactly.
// Otherwise a hero could hover a fraction above a one-way platform and sink too little, in the
// two frames that dropping through takes, to pass its top.
void hero::settle_down(eng::kind k) {
  if (const eng::instance* b = instance_place(x, y + 1, k)) {
    const double gap = b->bbox().t - bbox().b;
    if (gap > 0 && gap < 1 && !place_meeting(x, y + gap, k)) y += gap;
  }
}

void hero::settle_up(eng::kind k) {
  if (const eng::instance* b = instance_place(x, y - 2, k)) {
    const double gap = bbox().t - 1 - b->bbox().b;
    if (gap > 0 && gap < 1 && !place_meeting(x, y - gap - 1, k)) y -= gap;
  }
}

// Stops one pixel below the ceiling.
void hero::ceiling() {
  const eng::kind block = eng::of<Block>();
  if (!(vsp < 0 && place_meeting(x, y + vsp, block))) return;
  for (int n = nudge_limit(vsp); n > 0 && !place_meeting(x, y - 2, block); --n) y -= 1;
  settle_up(block);
  vsp = 0;
}

void hero::landing() {
  const eng::kind block = eng::of<Block>();
  if (!(vsp > 0 && place_meeting(x, y + vsp, block))) return;
  for (int n = nudge_limit(vsp); n > 0 && !place_meeting(x, y + 1, block); --n) y += 1;
  settle_down(block);
  grounded = 1;
  vsp = 0;
}

void hero::one_way_landing(bool heed_ddown) {
  const eng::kind top = eng::of<Block3>();
  if ((heed_ddown && gs().KEY_DDOWN != 0) || vsp < 0 || !place_meeting(x, y + vsp, top)) return;  // only coming down
  for (int n = nudge_limit(vsp); n > 0 && !place_meeting(x, y + 1, top); --n) y += 1;
  settle_down(top);
  grounded = 1;
  vsp = 0;
}

// The ground test comes before the move and gravity after it, so a jump rises 0, 12, 12, then
// 1.1 less each frame: the frame after the press still counts as grounded.
void hero::vertical_collision() {
  ground_test();      // 11.1
  ceiling();          // 11.2
  landing();          // 11.3
  one_way_landing();  // 11.4
  y += vsp;           // 11.5
}

}  // namespace game::heroes
