/*
 * Gives the steered shots their common creation, contact handling and movement helpers. Creation
 * fills in the row's values and then calls the type's `start`. In flight the type's step calls
 * `throttle` to set the frame's damage, and a later enemy contact re-arms it through
 * `on_collision`.
 */
#include "game/weapons/guided_shot.hpp"

#include <cmath>

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/core/sfx.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/heroes/hero.hpp"
#include "game/weapons/shot.hpp"

namespace game::weapons {
namespace {

constexpr double kPullZone = 5;  // closer than this on an axis, a returning shot stops pulling on it
constexpr double kPull = 10;     // px a frame per axis
constexpr double kRoomMargin = 64;  // as far outside the room as a shot may stray

struct guided_assets {
  eng::sprite_id look = -1;
  eng::sound_id sound = -1;
};

const guided_assets& assets_of(const guided_row& r) {
  static const auto all = [] {
    std::array<guided_assets, kGuided.size()> a{};
    for (std::size_t i = 0; i < kGuided.size(); ++i) {
      a[i].look = art::pic(kGuided[i].picture);
      if (!kGuided[i].sound.empty()) a[i].sound = art::snd(kGuided[i].sound);
    }
    return a;
  }();
  // The index is the row's position in the table, so `r` must be an element of `kGuided` itself; a
  // copy would give a meaningless index.
  return all[static_cast<std::size_t>(&r - kGuided.data())];
}

}  // namespace

void guided_shot::on_create() {
  const guided_row& r = row();
  heroes::hero* h = current_hero(w());
  sprite_index = assets_of(r).look;
  image_index = 0;
  image_speed = r.anim;
  image_yscale = r.scale;
  image_xscale = r.scale;
  // Needs the scale set above, since it mirrors that value.
  face(h ? h->facing() : 1);
  damage = r.damage;
  duration = 1;
  depth = kShotDepth;
  if (assets_of(r).sound >= 0) play_sfx(w(), assets_of(r).sound, r.priority);
  // Last, so that a type can replace the defaults, such as the `duration` of 1.
  start(h);
}

void guided_shot::face(int f) {
  // A facing of 0 counts as right.
  facing_ = f < 0 ? -1 : 1;
  image_xscale = std::abs(image_xscale) * facing_;
}

void guided_shot::throttle(double full) {
  // With a rearm of 4, a hit on frame 1 is followed by four frames of 0 damage, and frame 6 deals
  // the full damage again.
  damage = thr.before_contacts({.full = full, .reduced = 0, .rearm = row().rearm, .step = 1});
}

void guided_shot::on_collision(eng::instance& other, eng::kind as) {
  if (as == family(fam::foe)) {
    // Re-arming uses only the rearm value, so the row's damage does no harm here when the frame
    // ran at another one.
    if (row().rearm > 0) thr.on_contact({.full = row().damage, .reduced = 0, .rearm = row().rearm, .step = 1});
    touched_enemy(other);
  } else {
    touched_block();
  }
}

void guided_shot::pull_towards(double px, double py) {
  // A shot 6 px away lands 4 px past the target, inside the zone, so it settles instead of
  // swinging to and fro.
  if (std::abs(px - x) > kPullZone) x += px > x ? kPull : -kPull;
  if (std::abs(py - y) > kPullZone) y += py > y ? kPull : -kPull;
}

bool guided_shot::touches_hero() const { return place_meeting(x, y, family(fam::player)); }

bool guided_shot::outside_room() const {
  // Without a box the shot never counts as outside.
  if (!has_box()) return false;
  const eng::box b = bbox();
  return b.r < -kRoomMargin || b.l > w().room_width() + kRoomMargin || b.b < -kRoomMargin ||
         b.t > w().room_height() + kRoomMargin;
}

bool guided_shot::block_at_point(double px, double py) const {
  return w().collision_point(px, py, eng::of<heroes::Block>()) ||
         w().collision_point(px, py, eng::of<heroes::block_fake>());
}

bool guided_shot::block_meeting(double px, double py) const {
  return place_meeting(px, py, eng::of<heroes::Block>()) || place_meeting(px, py, eng::of<heroes::block_fake>());
}

void guided_shot::own_fields(eng::field_visitor& v) {
  // Only rows with a throttle list `free`.
  if (row().rearm > 0) v.field("free", thr.free);
  guided_fields(v);
}

}  // namespace game::weapons
