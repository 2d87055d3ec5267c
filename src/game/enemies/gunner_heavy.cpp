/*
 * Runs one frame of the heavy gunner as a state machine with a fixed tail: the state picks the
 * walk flags, heavy_move turns them into motion, trigger may overrule the state with aim, and the
 * shield is placed last. A shot passes through aim, fire and recover back to decide. timer2 runs
 * down in every state, while timer1 counts only in fire.
 */
#include "game/enemies/gunner_heavy.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/gunner.hpp"
#include "game/enemies/gunner_move.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/shields.hpp"
#include "game/heroes/hero.hpp"

namespace game::enemies {
namespace {
constexpr int kStartTimer1 = 20;
// aim loads this and fire counts it down, so the shell leaves on the third frame of fire (23 to
// 20) and the shield stays down for 11 frames (20 to 9).
constexpr int kFireFrames = 23;
constexpr int kFireAt = 20;      // `timer1` when the shell leaves and the shield drops
constexpr int kShieldBack = 9;   // ... and when the shield is up again
constexpr int kReload = 70;      // frames between two shells at least
constexpr double kBand = 40;
constexpr double kShotDx = 18, kShotDy = 4, kShotVel = 9;
constexpr double kWalkAnim = 0.25;
constexpr std::string_view kShot = "bullet_heavy_g";
}  // namespace

// Its contact outline is the standing gunner's.
eng::sprite_id heavy_gunner::outline() const { return gunner_outline(); }

void heavy_gunner::on_create() {
  walk_ = art::pic("sp_heavy_walk");
  stand_ = art::pic("sp_heavy_stand");
  attack_ = art::pic("sp_heavy_attack");
  fall_ = art::pic("sp_heavy_fall");
  sprite_index = stand_;
  mask_index = stand_;
  image_speed = kWalkAnim;
  depth = kEnemyDepth;
  enemy::on_create();
  timer1 = kStartTimer1;
  timer2 = 0;
  enter(state::decide);
  arm_shield(*this, "shield_heavy");
}

// The walk states set their flags here, so a walk chosen by decide already moves in the same
// frame. The other states leave the flags alone; aim and fire clear them themselves.
void heavy_gunner::enter(state s) {
  stato = static_cast<int>(s);
  switch (s) {
    case state::walk_left:
      LEFT = 1;
      RIGHT = 0;
      break;
    case state::walk_right:
      LEFT = 0;
      RIGHT = 1;
      break;
    default: break;
  }
}

void heavy_gunner::behave() {
  const heroes::hero* h = the_hero(w());
  switch (static_cast<state>(stato)) {
    case state::decide: {
      eng::rng& dice = w().random();
      if (dice.irandom(0, 1) == 1) {
        enter(h && h->x > x ? state::walk_right : state::walk_left);
      } else {
        // The draw is cast straight to a state, so walk_left and walk_right must keep the values 2
        // and 3.
        enter(static_cast<state>(dice.irandom(2, 3)));
      }
      break;
    }
    case state::walk_left:
    case state::walk_right:
      enter(static_cast<state>(stato));  // the flags follow the state, one preset by a map too
      sprite_index = walk_;
      break;
    case state::aim:
      timer1 = kFireFrames;
      hsp = 0;
      LEFT = RIGHT = 0;
      sprite_index = attack_;
      enter(state::fire);
      break;
    case state::fire: fire(); break;
    case state::recover:
      switch_shield(*this, true);
      enter(state::decide);
      break;
  }
  // The body has already turned at the wall; unless the flags follow, the next frame would face it
  // back into the wall.
  switch (heavy_move(*this, {LEFT, RIGHT})) {
    case heavy_turn::to_left: enter(state::walk_left); break;
    case heavy_turn::to_right: enter(state::walk_right); break;
    case heavy_turn::none: break;
  }
  if (!grounded) sprite_index = fall_;
  trigger();
  place_shield(*this);
}

void heavy_gunner::fire() {
  hsp = 0;
  LEFT = RIGHT = 0;
  if (timer1 <= 0) {
    timer1 = kFireFrames;
    image_index = 0;
    enter(state::recover);
    return;
  }
  --timer1;
  if (timer1 == kFireAt) {
    fire_shot(*this, kShot, kShotDx, kShotDy, kShotVel);
    switch_shield(*this, false);
  } else if (timer1 == kShieldBack) {
    sprite_index = stand_;
    switch_shield(*this, true);
  }
}

// It fires only forwards, at the hero level with it.
void heavy_gunner::trigger() {
  const heroes::hero* h = the_hero(w());
  if (h && linear_distance(h->y, y) <= kBand && grounded && timer2 == 0 && (facing() > 0 ? h->x > x : h->x < x)) {
    enter(state::aim);
    // Set to 70 and lowered to 69 in the same call, it lets the test pass again 70 frames later,
    // well after the 26 frames from aim to recover.
    timer2 = kReload;
  }
  if (timer2 > 0) --timer2;
}

void heavy_gunner::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("timer1", timer1);
  v.field("timer2", timer2);
  v.field("LEFT", LEFT);
  v.field("RIGHT", RIGHT);
}

}  // namespace game::enemies
