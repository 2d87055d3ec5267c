#include "game/enemies/gunner.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/enemies/gunner_move.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"

namespace game::enemies {
namespace {
constexpr int kLookFrames = 35;
constexpr int kShootFrames = 15;
constexpr int kFireAt = 13;        // `timer1` on the second frame of shooting
constexpr int kStandAtEnd = 3;     // the last frames of shooting show the standing picture
constexpr double kBand = 40;       // px up or down within which a target draws fire
constexpr long long kWalkLo = 45, kWalkHi = 65;
constexpr double kShotDx = 25, kShotDy = 4;
constexpr double kWalkAnim = 0.3;
}  // namespace

eng::sprite_id gunner_outline() {
  static const eng::sprite_id still = art::pic(kGunners[0].stand);
  return still;
}

void gunner::on_create() {
  walk_ = art::pic(look_.walk);
  stand_ = art::pic(look_.stand);
  shoot_ = art::pic(look_.shoot);
  fall_ = art::pic(look_.fall);
  sprite_index = stand_;
  mask_index = gunner_outline();  // one box for every picture: a changing box would push it into ground
  image_speed = kWalkAnim;
  depth = kEnemyDepth;
  enemy::on_create();
  timer0 = kLookFrames;
  timer1 = kShootFrames;
  timer2 = static_cast<int>(w().random().irandom(kWalkLo, kWalkHi));
  enter(state::walk);
}

void gunner::enter(state s) { stato = static_cast<int>(s); }

void gunner::behave() {
  switch (static_cast<state>(stato)) {
    case state::walk:
      hsp = walksp * facing();
      if (grounded) {
        if (timer2 <= 0) {
          timer2 = static_cast<int>(w().random().irandom(kWalkLo, kWalkHi));
          enter(state::look);
        } else {
          --timer2;
        }
      }
      break;
    case state::look: look(); break;
    case state::shoot: shoot(); break;
  }
  const bool airborne = gunner_move(*this);
  const state s = static_cast<state>(stato);
  if (airborne) {
    sprite_index = fall_;
  } else if (s == state::walk) {
    sprite_index = walk_;
  } else {
    sprite_index = s == state::shoot && timer1 > kStandAtEnd ? shoot_ : stand_;
  }
}

// The look ends on the frame `timer0` reaches 0: 35 frames.
void gunner::look() {
  hsp = 0;
  if (eng::instance* t = choose_target(*this); t && linear_distance(t->y, y) <= kBand) {
    set_facing(t->x > x ? 1 : -1);
    timer0 = kLookFrames;
    timer1 = kShootFrames;
    enter(state::shoot);
    return;
  }
  if (--timer0 <= 0) {
    timer0 = kLookFrames;
    timer1 = kShootFrames;
    enter(state::walk);
  }
}

void gunner::shoot() {
  hsp = 0;
  if (timer1 <= 0) {
    enter(state::walk);
    return;
  }
  --timer1;
  if (timer1 == kFireAt) fire_shot(*this, look_.shot, kShotDx, kShotDy, look_.shot_vel);
}

void gunner::own_fields(eng::field_visitor& v) {
  v.field("stato", stato);
  v.field("timer0", timer0);
  v.field("timer1", timer1);
  v.field("timer2", timer2);
}

}  // namespace game::enemies
