/*
 * Moves a craft at a constant random velocity; when it is outside the room it destroys itself and
 * creates a successor, which draws its own speeds on creation.
 */
#include "game/stage/fighter.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"

namespace game {
namespace {
constexpr int kMinSpeed = 2, kMaxSpeed = 7;
constexpr double kAlpha = 0.75;
constexpr double kEdge = 5;  // where a new craft enters, pixels inside the left or top edge
constexpr int kEntryMaxY = 320;  // along the left edge
constexpr int kEntryMaxX = 480;  // along the top edge

double random_speed(eng::rng& r) {
  // The size is 2 to 7 before the sign is drawn, never 0, so a craft moves on both axes and must
  // leave the room in the end.
  const double s = static_cast<double>(r.irandom(kMinSpeed, kMaxSpeed));
  return r.chance(1, 2) ? -s : s;
}
}  // namespace

void fighter::on_create() {
  depth = kSkyDepth;
  sprite_index = art::pic("sp_fighter");
  image_alpha = kAlpha;
  hspeed = random_speed(w().random());
  vspeed = random_speed(w().random());
  image_xscale = hspeed < 0 ? -1 : 1;
}

void fighter::on_step() {
  x += hspeed;
  y += vspeed;
  if (outside_room()) replace();
}

bool fighter::outside_room() const {
  const eng::box room{0, 0, w().room_width(), w().room_height()};
  // Without a box the position alone decides; with one, the craft stays until its whole box is
  // clear of the room.
  if (!has_box()) return !room.contains(x, y);
  return !bbox().overlaps(room);
}

void fighter::replace() {
  destroy();
  auto& r = w().random();
  if (r.chance(1, 2))
    create<fighter>(kEdge, static_cast<double>(r.irandom(0, kEntryMaxY)));
  else
    create<fighter>(static_cast<double>(r.irandom(0, kEntryMaxX)), kEdge);
}

}  // namespace game
