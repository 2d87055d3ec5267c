#include "game/enemies/jumpers.hpp"

#include <cmath>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/gunner_move.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/smoky_fx.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"

namespace game::enemies {
namespace {

constexpr int kTurnPause = 2;  // frames after a turn in which walls are not tested
constexpr double kClimb = 4;   // px a frame up onto a one-way platform it drives into
constexpr int kFirstJumpMin = 50, kFirstJumpMax = 100;
constexpr int kJumpMin = 90, kJumpMax = 180;

constexpr jump_rules kBike{.jump = -14, .solid_ceiling_only = false, .puffs = true};
constexpr jump_rules kTank{.jump = -15, .solid_ceiling_only = true, .puffs = false};

// The exhaust: half the frames, from behind and above the rear wheel.
constexpr double kPuffDx = -9, kPuffDy = -9;
constexpr double kBikeAnim = 0.5;
constexpr int kTurnLook = 3;  // it leans into a turn this many of its steps before the wall

// The burst: the last 25 counts of `flame_cnt`, a flame on every even one.
constexpr int kBurst = 25;
constexpr double kMuzzle = 20;  // px ahead of the tank's origin
constexpr int kRestMin = 2 * eng::kFrameRate, kRestMax = 3 * eng::kFrameRate;

int climb_limit(double speed) { return static_cast<int>(std::ceil(std::abs(speed))) + 2; }

}  // namespace

void jumping_move(enemy& e, int& wait_turn, int& jumping, const jump_rules& rules) {
  const eng::kind solid = eng::of<heroes::Block>();
  const eng::kind ground = family(fam::collision);
  const eng::kind one_way = eng::of<heroes::block_fake>();
  e.hsp = static_cast<double>(e.walksp) * e.facing();
  if (wait_turn == 0) {
    if (e.place_meeting(e.x + e.hsp, e.y, solid)) {
      if (e.hsp != 0) creep_to_wall(e);
      e.hsp = 0;
      e.set_facing(-e.facing());
      wait_turn = kTurnPause;
    }
  } else {
    --wait_turn;
  }
  if (e.place_meeting(e.x + e.hsp, e.y, one_way) && e.vsp <= 0) e.y -= kClimb;
  e.grounded = e.place_meeting(e.x, e.y + 1, ground) ? 1 : 0;
  const eng::kind ceiling = rules.solid_ceiling_only ? solid : ground;
  if (e.vsp < 0 && e.place_meeting(e.x, e.y + e.vsp, ceiling)) {
    for (int n = climb_limit(e.vsp); n > 0 && !e.place_meeting(e.x, e.y - 2, ceiling); --n) e.y -= 1;
    e.vsp = 0;
  }
  if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp, ground)) {
    for (int n = climb_limit(e.vsp); n > 0 && !e.place_meeting(e.x, e.y + 1, ground); --n) e.y += 1;
    e.grounded = 1;
    e.vsp = 0;
  }
  if (jumping > 0) {
    --jumping;
  } else if (e.grounded) {
    jumping = static_cast<int>(e.w().random().irandom(kJumpMin, kJumpMax));
    e.vsp = rules.jump;
  }
  if (rules.puffs && e.w().random().irandom(0, 1) == 1) e.w().create<smoky_fx_2>(e.x + kPuffDx, e.y + kPuffDy);
  if (!e.grounded) e.vsp += e.grav;
  // The landing above was tested with the speed before gravity; a fall that would now end inside
  // the ground creeps down onto it and lands instead, or the ground would count as a wall.
  if (e.vsp > 0 && e.place_meeting(e.x, e.y + e.vsp, ground)) {
    for (int n = climb_limit(e.vsp); n > 0 && !e.place_meeting(e.x, e.y + 1, ground); --n) e.y += 1;
    e.vsp = 0;
  } else {
    e.y += e.vsp;
  }
  e.x += e.hsp;
}

void jumper::on_create() {
  depth = kEnemyDepth;
  mask_index = outline();
  enemy::on_create();
  jumping = static_cast<int>(w().random().irandom(kFirstJumpMin, kFirstJumpMax));
}

void jumper::behave() {
  jumping_move(*this, wait_turn, jumping, rules());
  after_move();
}

void jumper::own_fields(eng::field_visitor& v) {
  v.field("wait_turn", wait_turn);
  v.field("jumping", jumping);
}

// ---- bike -------------------------------------------------------------------------------

void foe_bike::on_create() {
  sprite_index = art::pic("sp_bike_run");
  image_speed = kBikeAnim;
  jumper::on_create();
}

eng::sprite_id foe_bike::outline() const {
  static const eng::sprite_id still = art::pic("sp_bike_run");
  return still;
}

const jump_rules& foe_bike::rules() const { return kBike; }

void foe_bike::after_move() {
  static const eng::sprite_id run = art::pic("sp_bike_run"), turn = art::pic("sp_bike_turn");
  sprite_index = place_meeting(x + kTurnLook * hsp, y, eng::of<heroes::Block>()) ? turn : run;
}

// ---- flame tank -------------------------------------------------------------------------

void btank::on_create() {
  sprite_index = art::pic("sp_btank_move");
  image_speed = kBikeAnim;
  jumper::on_create();
  flame_cnt = redraw();
}

eng::sprite_id btank::outline() const {
  static const eng::sprite_id still = art::pic("sp_btank_move");
  return still;
}

const jump_rules& btank::rules() const { return kTank; }

int btank::redraw() const { return static_cast<int>(w().random().irandom(kRestMin, kRestMax)); }

void btank::after_move() {
  static const eng::sprite_id move = art::pic("sp_btank_move"), attack = art::pic("sp_btank_attack");
  if (flame_cnt <= 0) {
    flame_cnt = redraw();
    sprite_index = move;
    return;
  }
  --flame_cnt;
  if (flame_cnt >= kBurst) return;
  sprite_index = attack;
  if (flame_cnt % 2 == 0) fire_shot(*this, "flame_enm", kMuzzle, 0, 0);  // a flame draws its own speed
}

void btank::own_fields(eng::field_visitor& v) {
  jumper::own_fields(v);
  v.field("flame_cnt", flame_cnt);
}

}  // namespace game::enemies
