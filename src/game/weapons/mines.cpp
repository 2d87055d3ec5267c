#include "game/weapons/mines.hpp"

#include "art/registry.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/reactor/visual_explosion.hpp"

namespace game::weapons {
namespace {

constexpr double kLife = 10 * eng::kFrameRate;
constexpr double kBurning = eng::kFrameRate;  // its last second
constexpr double kThrowUp = -7;
constexpr double kGravity = 0.5;
constexpr double kSpin = 5;        // degrees per px of sideways speed
constexpr double kHeadBump = 1;    // the vertical speed after meeting something above
constexpr int kPlatformReach = 10;  // px it may sink onto a platform
constexpr int kRoomFall = 4096;    // more whole-pixel steps than any room is tall

}  // namespace

void mine_nic::start(heroes::hero* /*h*/) {
  duration = kLife;
  y_speed = kThrowUp;
  enter(phase::rising);
  show_look();
}

bool mine_nic::solid_meeting(double px, double py) const { return place_meeting(px, py, eng::of<heroes::Block>()); }

void mine_nic::spin_and_move() {
  angle += kSpin * x_speed;
  x += x_speed;
  y += y_speed;
  y_speed += kGravity;
}

// One phase a frame: a change of phase takes effect on the next frame.
void mine_nic::on_step() {
  if (duration <= 0) {
    destroy();
    return;
  }
  duration -= 1;
  switch (static_cast<phase>(stato)) {
    case phase::rising:
      spin_and_move();
      if (y_speed >= 0) enter(phase::falling);
      if (block_meeting(x, y + y_speed)) y_speed = kHeadBump;
      if (block_meeting(x + x_speed, y)) x_speed = -x_speed;
      break;
    case phase::falling:
      if (block_meeting(x + x_speed, y)) x_speed = -x_speed;
      if (!block_meeting(x, y + y_speed))
        spin_and_move();
      else
        enter(solid_meeting(x, y + y_speed) ? phase::landing : phase::on_platform);
      break;
    case phase::landing:
      angle = 0;
      for (int i = 0; i < kRoomFall && !solid_meeting(x, y + 1); ++i) y += 1;
      enter(phase::lying);
      break;
    case phase::on_platform:
      angle = 0;
      for (int i = 0; i < kPlatformReach && !place_meeting(x, y + 1, eng::of<heroes::block_fake>()); ++i) y += 1;
      enter(phase::lying);
      break;
    case phase::lying: break;
  }
  show_look();
}

// The mine look turned by its angle; in its last second the burning look. Its outline stays the
// mine's, so the look never moves where it lies.
void mine_nic::show_look() {
  static const eng::sprite_id mine = art::pic("sp_mine_n");
  static const eng::sprite_id burning = art::pic("sp_fire06_n");
  mask_index = mine;
  const bool last_second = duration <= kBurning;
  sprite_index = last_second ? burning : mine;
  image_angle = last_second ? 0 : angle;
}

void mine_nic::on_destroy() { create<explosion1>(x, y); }

void mine_nic::guided_fields(eng::field_visitor& v) {
  v.field("x_speed", x_speed);
  v.field("y_speed", y_speed);
  v.field("angle", angle);
  v.field("stato", stato);
}

}  // namespace game::weapons
