#include "game/weapons/special_beam.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"

namespace game::weapons {
namespace {

struct beam_tuning {
  double life, damage, start_scale;
  double above;        // kept this far over its owner
  double length;       // |horizontal scale| it grows to
  double grow, grow_y; // scale gained per frame
  double fade_from;    // frames of life left when it starts to dim
  double anim;         // frame_counter per frame
  double alfa_loss;    // once the animation is back at its first frame
  double piece;        // px from one piece to the next per unit of `extend`
};
constexpr beam_tuning kBeam{.life = 35, .damage = 1, .start_scale = 0.5, .above = 8, .length = 12, .grow = 1,
                            .grow_y = 0.5, .fade_from = 10, .anim = 0.5, .alfa_loss = 0.25, .piece = 24};

struct beam_pictures {
  eng::sprite_id start, middle, end;
};
const beam_pictures& pictures() {
  static const beam_pictures p{art::pic("sp_neva_beam_2"), art::pic("sp_neva_beam_1"), art::pic("sp_neva_beam_0")};
  return p;
}

}  // namespace

// Its look and its contact area are the muzzle piece, scaled as it grows.
void neva_beam::on_create() {
  duration = kBeam.life;
  damage = kBeam.damage;
  image_xscale = kBeam.start_scale;
  image_yscale = kBeam.start_scale;
  sprite_index = pictures().start;
  image_speed = 0;
  depth = kSpecialShotDepth;
}

void neva_beam::on_step() {
  if (const eng::instance* owner = w().get(ref)) y = owner->y - kBeam.above;  // 1
  if (duration > 0) duration -= 1;  // 2
  if (duration == 0) {
    destroy();
    return;
  }
  extend += direct;  // 3
  if (direct > 0 && image_xscale < kBeam.length) image_xscale += kBeam.grow;  // 4
  if (direct < 0 && image_xscale > -kBeam.length) image_xscale -= kBeam.grow;
  if (image_yscale < 1) image_yscale += kBeam.grow_y;
  const double last = image_number() - 1;  // 5
  if (duration > kBeam.fade_from) {
    if (frame_counter < last) frame_counter += kBeam.anim;
  } else if (frame_counter <= kBeam.anim) {
    if (frame_counter > 0) frame_counter -= kBeam.anim;
    alfa -= kBeam.alfa_loss;
  } else {
    frame_counter -= kBeam.anim;
  }
}

void neva_beam::on_draw() {
  const beam_pictures& p = pictures();
  const double ys = image_yscale;
  const double a = alfa < 0 ? 0.0 : static_cast<double>(alfa);
  w().draw_sprite(p.start, frame_counter, x, y, direct, ys, 0, eng::c_white, a);
  w().draw_sprite(p.middle, frame_counter, x + kBeam.piece * direct, y, extend, ys, 0, eng::c_white, a);
  w().draw_sprite(p.end, frame_counter, x + kBeam.piece * direct + kBeam.piece * extend, y, direct, ys, 0,
                  eng::c_white, a);
}

void neva_beam::own_fields(eng::field_visitor& v) {
  v.field("ref", ref);
  v.field("direct", direct);
  v.field("extend", extend);
  v.field("frame_counter", frame_counter);
  v.field("alfa", alfa);
}

}  // namespace game::weapons
