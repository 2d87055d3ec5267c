#include "game/weapons/napalm.hpp"

#include <cmath>

#include "art/registry.hpp"
#include "game/core/sfx.hpp"
#include "game/heroes/after_image.hpp"
#include "game/heroes/hero.hpp"

namespace game::weapons {
namespace {

constexpr long long kLiftLo = -8, kLiftHi = -6;
constexpr double kGravity = 1;
constexpr double kCeilingDrop = 4;  // px it is pushed down off a ceiling
constexpr double kFireUp = 3, kFireApart = 3, kFireRun = 7;
constexpr double kFireGravity = 1.3;
constexpr int kRoomFall = 4096;  // more whole-pixel steps than any room is tall

}  // namespace

void bullet_napalm::start(heroes::hero* h) { throw_from(h, kLiftLo, kLiftHi); }

// Steps in order: a landing in step 2 bursts on the next frame's step 1.
void bullet_napalm::on_step() {
  if (duration <= 0) {
    static const eng::sound_id burst = art::snd("sound_napalm_grenade");
    const int fire = eng::type_tag<double_fire>::id;
    static_cast<double_fire*>(w().create(fire, x - kFireApart, y - kFireUp))->aim(-kFireRun, 0);
    static_cast<double_fire*>(w().create(fire, x + kFireApart, y - kFireUp))->aim(kFireRun, 0);
    play_sfx(w(), burst, 8);
    destroy();
    return;
  }
  x += vel;
  y += vvel;
  if (block_meeting(x + vel, y)) vel = -vel;
  if (block_meeting(x, y + vvel)) {
    if (vvel >= 0) {
      duration = 0;
    } else {
      y += kCeilingDrop;
      vvel = -vvel;
    }
  }
  vvel += kGravity;
  duration -= 1;
}

// Ground and walls are the `collision` pieces: it lands on them, stops under them and runs along
// them until a wall is 1 px ahead.
void double_fire::on_step() {
  const eng::kind ground = family(fam::collision);
  const bool standing = place_meeting(x, y + 1, ground);
  if (!standing) vsp += kFireGravity;
  if (vsp != 0 && place_meeting(x, y + vsp, ground)) {
    const double dir = vsp > 0 ? 1 : -1;
    for (int i = 0; i < kRoomFall && !place_meeting(x, y + dir, ground); ++i) y += dir;
    vsp = 0;
  }
  y += vsp;
  const double ahead = hsp > 0 ? 1 : -1;
  if (!place_meeting(x + ahead, y, ground)) x += hsp;
  if (std::fmod(std::floor(static_cast<double>(image_index)), 2.0) == 0) heroes::shadow_maker(*this);
}

void double_fire::guided_fields(eng::field_visitor& v) {
  v.field("hsp", hsp);
  v.field("vsp", vsp);
}

}  // namespace game::weapons
