/*
 * Drives the shield gunner through timed states: walk counts timer2 down on the ground, brace
 * lowers the shield, fire counts timer1, and recover raises the shield again. struck and guard are
 * a side branch that plays the guard picture once and returns to walk. The state sets hsp before
 * gunner_move applies it, and the shield is placed after the move.
 */
#include "game/enemies/gunner_shield.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/gunner.hpp"
#include "game/enemies/gunner_move.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"
#include "game/enemies/shields.hpp"
#include "game/heroes/hero.hpp"

namespace game::enemies {
namespace {
constexpr int kFireFrames = 20;
// fire tests `timer1` before lowering it, so counting from 20 the shots leave on its 3rd and 18th
// frames.
constexpr int kShotA = 18, kShotB = 3;  // `timer1` on the frames it fires
constexpr long long kWalkLo = 45, kWalkHi = 55;
constexpr double kShotDx = 18, kShotDy = -2, kShotVel = 9;
constexpr double kRunAnim = 0.35;
constexpr double kGuardAnim = 0.25;
constexpr std::string_view kShot = "bullet_gunner1";
}  // namespace

eng::sprite_id foe_sgunner::outline() const { return gunner_outline(); }

void foe_sgunner::on_create() {
  run_ = art::pic("sp_sgunner_run");
  shoot_ = art::pic("sp_sgunner_shoot");
  ended_ = art::pic("sp_sgunner_shot_end");
  guard_ = art::pic("sp_sgunner_guard");
  jump_ = art::pic("sp_sgunner_jump");
  sprite_index = run_;
  mask_index = gunner_outline();
  image_speed = kRunAnim;
  depth = kEnemyDepth;
  enemy::on_create();
  timer1 = kFireFrames;
  timer2 = static_cast<int>(w().random().irandom(kWalkLo, kWalkHi));
  enter(state::walk);
  arm_shield(*this, "shield_enm");
}

void foe_sgunner::enter(state s) { stato = static_cast<int>(s); }

void foe_sgunner::behave() {
  switch (static_cast<state>(stato)) {
    case state::walk:
      hsp = walksp * facing();
      if (grounded) {
        sprite_index = run_;
        if (timer2 <= 0) {
          timer2 = static_cast<int>(w().random().irandom(kWalkLo, kWalkHi));
          enter(state::brace);
        } else {
          --timer2;
        }
      }
      break;
    // `grounded` dates from the previous frame's move, which may have stepped off a ledge. timer2
    // was already redrawn, so a failed brace costs another 45 to 55 frames on the ground.
    case state::brace:
      // Braced in the air it goes back to walking without firing.
      if (grounded) {
        switch_shield(*this, false);
        hsp = 0;
        sprite_index = shoot_;
        enter(state::fire);
      } else {
        enter(state::walk);
      }
      break;
    case state::fire: fire(); break;
    case state::recover:
      image_speed = kRunAnim;
      switch_shield(*this, true);
      // At the same x it faces right, and with no hero it keeps its facing.
      if (const auto* h = the_hero(w())) set_facing(x > h->x ? -1 : 1);
      enter(state::walk);
      break;
    case state::struck:
      hsp = 0;
      sprite_index = guard_;
      image_index = 0;
      image_speed = kGuardAnim;
      enter(state::guard);
      break;
    case state::guard: guard(); break;
  }
  if (gunner_move(*this)) sprite_index = jump_;
  place_shield(*this);
}

void foe_sgunner::fire() {
  hsp = 0;
  if (timer1 <= 0) {
    timer1 = kFireFrames;
    sprite_index = ended_;
    image_index = 0;
    image_speed = 0;
    enter(state::recover);
    return;
  }
  if (timer1 == kShotA || timer1 == kShotB) fire_shot(*this, kShot, kShotDx, kShotDy, kShotVel);
  --timer1;
}

void foe_sgunner::guard() {
  hsp = 0;
  sprite_index = guard_;
  image_speed = kGuardAnim;
  // The guard lasts until the last picture frame: with 6 frames it ends once image_index reaches
  // 5.
  if (image_index < image_number() - 1) return;
  image_speed = kRunAnim;
  // If fire was cut short its count is only partly used, so the next round is made to start from
  // 20 again.
  timer1 = kFireFrames;
  enter(state::walk);
}

void foe_sgunner::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("timer1", timer1);
  v.field("timer2", timer2);
}

}  // namespace game::enemies
