/*
 * Runs the drill through hanging, launch and drilling, and moves the puffs it creates at launch.
 * `stato` holds the phase and `delay` the hanging frames left, while `duration` counts down in all
 * phases. Each puff takes its drift from its own row.
 */
#include "game/weapons/drill.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {
namespace {

// Counted from firing, so the hang uses up part of it.
constexpr double kLife = 5 * eng::kFrameRate;
constexpr int kHang = eng::kFrameRate / 2;
constexpr double kFirstSpeed = 2;
constexpr double kSpeedUp = 0.5;
constexpr double kPuffDy = 5;  // the first two puffs start this far above and below it
constexpr int kPuffWait = eng::kFrameRate / 10;
constexpr double kPuffFade = 0.05;

}  // namespace

void nic_drill::start(heroes::hero* /*h*/) {
  duration = kLife;
  delay = kHang;
  // The facing is 1 or -1, so this is never 0 and its sign keeps the direction for the speeding up
  // later.
  vel = kFirstSpeed * facing();
  stato = static_cast<int>(phase::hanging);
}

// The phases run in order within a frame: the frame its delay ends it also launches and moves.
void nic_drill::on_step() {
  if (stato == static_cast<int>(phase::hanging)) {
    if (delay > 0) --delay;
    if (delay <= 0) stato = static_cast<int>(phase::launch);
  }
  if (stato == static_cast<int>(phase::launch)) {
    static const eng::sprite_id drilling = art::pic("sp_drill2");
    sprite_index = drilling;
    image_index = 0;
    const int up = w().types().find(kDrillPuffs[0].type), down = w().types().find(kDrillPuffs[1].type),
              back = w().types().find(kDrillPuffs[2].type);
    w().create(up, x, y - kPuffDy);
    w().create(down, x, y + kPuffDy);
    w().create(back, x, y);
    stato = static_cast<int>(phase::drilling);
  }
  if (stato == static_cast<int>(phase::drilling)) {
    // Moves before speeding up: the steps are 2, 2.5, 3 and so on, or the same negated when facing
    // left.
    x += vel;
    vel += vel < 0 ? -kSpeedUp : kSpeedUp;
  }
  // Outside the phase checks, so a hanging drill deals damage too.
  throttle(row().damage);
  duration -= 1;
  if (duration <= 0) destroy();
}

void nic_drill::guided_fields(eng::field_visitor& v) {
  v.field("vel", vel);
  v.field("delay", delay);
  v.field("stato", stato);
}

void drill_puff::on_create() {
  static const eng::sprite_id look = art::pic("sp_drill_puff");
  sprite_index = look;
  image_speed = 0.5;
  delay = kPuffWait;
  depth = kShotEffectDepth;
}

void drill_puff::on_step() {
  const puff_row& r = row();
  y += r.dy;
  if (r.dx_back != 0) {
    // Reads the hero's facing each frame, so a puff changes direction if the hero turns, and stops
    // drifting sideways while there is none.
    if (const heroes::hero* h = current_hero(w())) x -= r.dx_back * h->facing();
  }
  if (delay > 0) {
    --delay;
    return;
  }
  image_alpha -= kPuffFade;
  if (image_alpha <= 0) destroy();
}

}  // namespace game::weapons
