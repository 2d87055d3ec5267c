#include "game/heroes/hero.hpp"

#include <cmath>

#include "game/core/families.hpp"
#include "game/core/phone.hpp"
#include "game/core/rules.hpp"
#include "game/heroes/after_image.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/heroes/depths.hpp"
#include "game/heroes/die_character.hpp"
#include "game/heroes/reactor_link.hpp"
#include "game/heroes/sign.hpp"

namespace game::heroes {
namespace {

struct hero_tuning {
  double walk;        // px per frame
  double speed_walk;  // px per frame during a speed-up
  double jump;        // vsp given by a jump
  double grav;        // added to vsp per airborne frame
  double full_health;
  double create_anim;  // picture frames per game frame
  double pose_anim;
  double hit_anim;
  int invincible_after_hit;  // frames, set on every stunned frame
};

constexpr hero_tuning kTuning{
    .walk = 4,
    .speed_walk = 6,
    .jump = -12,
    .grav = 1.1,
    .full_health = kFullHealth,
    .create_anim = 0.5,
    .pose_anim = 0.35,
    .hit_anim = 0.5,
    .invincible_after_hit = 40,
};

// A pixel-by-pixel approach never needs more steps than the speed it replaces, plus the one or
// two pixels of clearance it keeps; the cap only guards against a hero already stuck in a block.
constexpr int kNudgeSlack = 2;
int nudge_limit(double speed) { return static_cast<int>(std::ceil(std::abs(speed))) + kNudgeSlack; }

// Leaving the view: more than this far above the area, or this close to a side edge, the hero
// loses its sideways keys.
constexpr double kAboveArea = -32;
constexpr double kSideEdge = 8;

}  // namespace

hero::hero() : walksp(kTuning.walk), jumpsp(kTuning.jump), grav(kTuning.grav) {}

void hero::on_create() {
  depth = kHeroDepth;
  GameState& s = gs();
  s.health = kTuning.full_health;
  s.weapon = s.global_available_weapons[0];
  wep = 0;
  // A slot's shot type id; -1 while that shot is not registered.
  for (std::size_t i = 0; i < current_weapon.size(); ++i) current_weapon[i] = w().types().find(shots()[i]);
  show(pose::stand, kTuning.create_anim);
  if (auto* ads = phone_adverts(w())) ads->load();
  create_attachments();
}

void hero::on_destroy() {
  gs().weapon = 0;
  destroy_attachments();
  create<die_character>(x, y);
}

// The numbered steps of the frame, in their order.
void hero::on_step() {
  const eng::sprite_id start_picture = sprite_index;
  weapon_mode();                   // 1
  frame_start();                   // 2
  special_trigger();               // 3
  if (rolling == 1) {              // 4
    special_frame();
    return;
  }
  count_timers();                  // 5
  horizontal_control();            // 6
  weapon_switch();                 // 7
  if (death_check()) return;       // 8
  if (hit_stun()) return;          // 9
  horizontal_move(start_picture);  // 10
  vertical_collision();            // 11
  if (grounded)
    ground_frame();                // 12
  else
    airborne_frame();              // 13
}

// Runs after every step of the frame, so that clearing the keys outlasts the input sampler.
void hero::on_end_step() { leave_view_check(); }

void hero::show(pose p) { sprite_index = poses()[p]; }

void hero::show(pose p, double speed) {
  show(p);
  image_speed = speed;
}

void hero::count_timers() {
  if (after_shoot > 0) --after_shoot;
  if (invincible > 0) --invincible;
  if (invincible == 0)
    image_alpha = 1;
  else if (hit == 0)
    image_alpha = image_alpha > 0 ? 0 : 1;  // blinking
  if (nospark > 0) --nospark;
}

void hero::horizontal_control() {
  const GameState& k = gs();
  if (k.KEY_DOWN) {
    show(pose::duck);
    hsp = 0;
    return;
  }
  walksp = walking_speed();
  if (k.KEY_RIGHT) {  // right wins when both are held
    hsp = walksp;
    set_facing(+1);
  } else if (k.KEY_LEFT) {
    hsp = -walksp;
    set_facing(-1);
  } else {
    hsp = 0;
  }
}

eng::real hero::walking_speed() {
  if (weapon_stops_hero()) return 0;
  if (speed_up > 0) {
    --speed_up;
    shadow_maker(*this);
    return kTuning.speed_walk;
  }
  return kTuning.walk;
}

bool hero::death_check() {
  if (gs().health > 0) return false;
  destroy();
  destroy_reactor(w());
  return true;
}

bool hero::hit_stun() {
  if (hit <= 0) return false;
  show(pose::hit, kTuning.hit_anim);
  invincible = kTuning.invincible_after_hit;
  --hit;
  return true;
}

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

void hero::ground_test() {
  const bool drop = gs().KEY_DDOWN != 0;
  grounded = place_meeting(x, y + 1, eng::of<Block>()) || (!drop && place_meeting(x, y + 1, eng::of<Block3>())) ? 1 : 0;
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

void hero::one_way_landing() {
  const eng::kind top = eng::of<Block3>();
  if (gs().KEY_DDOWN != 0 || !place_meeting(x, y + vsp, top)) return;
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

void hero::ground_frame() {
  const GameState& k = gs();
  ground_firing();               // 12.1
  if (k.KEY_JUMP) vsp = jumpsp;  // 12.2
  if (after_shoot != 0) return;  // 12.3
  if (hsp == 0) {
    if (!k.KEY_ATK) show(pose::stand, kTuning.pose_anim);
    if (k.KEY_DOWN) show(pose::duck);
  } else if (!k.KEY_ATK) {
    show(pose::run, kTuning.pose_anim);
  }
}

void hero::airborne_frame() {
  vsp += grav;
  if (!airborne_firing()) show(pose::jump);
}

void hero::leave_view_check() {
  const eng::camera& v = w().view();
  if (!(v.follow == family(fam::player)) || !has_box()) return;
  const eng::box b = bbox();
  const bool outside = b.r <= v.x || b.l >= v.x + v.w || b.b <= v.y || b.t >= v.y + v.h;
  if (!outside) return;
  GameState& s = gs();
  if (eng::fgt(y, w().room_height())) {  // below the area: dies at once
    hit = 1;
    s.health = 0;
  } else if (eng::flt(y, kAboveArea) || eng::flt(x, kSideEdge) || eng::fgt(x, w().room_width() - kSideEdge)) {
    s.KEY_LEFT = 0;
    s.KEY_RIGHT = 0;
  }
}

void hero::fields(eng::field_visitor& v) {
  v.field("hsp", hsp);
  v.field("vsp", vsp);
  v.field("walksp", walksp);
  v.field("jumpsp", jumpsp);
  v.field("grav", grav);
  v.field("grounded", grounded);
  v.field("hit", hit);
  v.field("invincible", invincible);
  v.field("speed_up", speed_up);
  v.field("nospark", nospark);
  v.field("after_shoot", after_shoot);
  v.field("single_beam", single_beam);
  v.field("current_weapon", std::span<int>(current_weapon));
  v.field("wep", wep);
  v.field("rolling", rolling);
  v.field("rl_timing", rl_timing);
  own_fields(v);
}

}  // namespace game::heroes
