#include "game/weapons/ripper.hpp"

#include "art/registry.hpp"
#include "game/heroes/after_image.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {
namespace {

constexpr double kBounces = 5;
constexpr int kHitFrames = 7;
constexpr double kFirstScale = 1.2;
constexpr int kTrailEvery = 3;

}  // namespace

void bullet_ripper_true::start(heroes::hero* /*h*/) {
  duration = kBounces;
  explosion = kHitFrames;
}

// Each bounce test is a point one step ahead of its origin; a corner meets both.
void bullet_ripper_true::on_step() {
  if (++age_ == 1) {
    heroes::hero* h = current_hero(w());
    const int f = h ? h->facing() : 1;
    vel *= f;
    face(f);
    image_xscale *= kFirstScale;
    image_yscale *= kFirstScale;
  }
  if (age_ % kTrailEvery == 0) heroes::shadow_blade(*this);
  if (duration > 0) {
    x += vel;
    y += y_spread;
    if (block_at_point(x + vel, y)) {
      vel = -vel;
      duration -= 1;
    }
    if (block_at_point(x, y + y_spread)) {
      y_spread = -y_spread;
      duration -= 1;
    }
  }
  if (duration <= 0) {
    hit_phase();
  } else if (outside_room()) {
    destroy();  // bounce allowance unspent: it would fly on for ever
  }
}

// As every stopped shot: it stands, keeps its damage and shows the hit, here at full speed.
void bullet_ripper_true::hit_phase() {
  if (!stopped_) {
    static const eng::sprite_id hit = art::pic("bull_norm_hit");
    stopped_ = true;
    mask_index = sprite_index;
    sprite_index = hit;
    image_index = 0;
    image_speed = 1;
  }
  vel = 0;
  y_spread = 0;
  if (--explosion <= 0) destroy();
}

}  // namespace game::weapons
