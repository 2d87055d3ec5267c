#include "game/heroes/hero.hpp"

#include "game/core/families.hpp"
#include "game/core/phone.hpp"
#include "game/core/rules.hpp"
#include "game/heroes/after_image.hpp"
#include "game/heroes/block.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/die_character.hpp"
#include "game/heroes/reactor_link.hpp"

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
  for (std::size_t i = 0; i < current_weapon.size(); ++i) current_weapon[i] = w().types().find(arms().slot[i].shot);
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
  arms_.weapon_mode(*this);        // 1
  frame_start();                   // 2
  special_.trigger(*this);         // 3
  if (rolling == 1) {              // 4
    special_.frame(*this);
    return;
  }
  count_timers();                  // 5
  horizontal_control();            // 6
  arms_.weapon_switch(*this);      // 7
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

// A taller picture is not taken where its box would reach into a Block: a hero crouched under a
// low ceiling stays crouched until the standing box fits there.
void hero::show(pose p) { show(poses()[p]); }

void hero::show(eng::sprite_id next) {
  if (next != sprite_index && !fits(next)) return;
  sprite_index = next;
}

// A hero without a picture yet, or whose box already meets a Block (placed inside one), may take
// any picture.
bool hero::fits(eng::sprite_id picture) {
  const eng::kind block = eng::of<Block>();
  const eng::sprite_id now = sprite_index;
  if (!has_box() || place_meeting(x, y, block)) return true;
  sprite_index = picture;
  const bool clear = !place_meeting(x, y, block);
  sprite_index = now;
  return clear;
}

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
  if (arms_.stops_hero(*this)) return 0;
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

void hero::ground_frame() {
  const GameState& k = gs();
  arms_.ground_firing(*this);    // 12.1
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
  if (!arms_.airborne_firing(*this)) show(pose::jump);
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
