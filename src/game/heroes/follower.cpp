#include "game/heroes/follower.hpp"

#include "art/registry.hpp"
#include "game/heroes/block.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/hero.hpp"
#include "game/heroes/sign.hpp"
#include "game/heroes/small_collision.hpp"

namespace game::heroes {
namespace {

constexpr double kSideClearance = 16;  // no sideways ride into a Block this close
constexpr double kFloorClearance = 18;  // no up or down ride into a Block this close
constexpr double kLightsSpeed = 0.25;

}  // namespace

// Our own design, as nothing else decides it: a lift builds its own probe and its own one-way
// top, and moves itself by the same vector it carries the hero by, so the hero rides it exactly.
void follower::on_create() {
  static const eng::sprite_id lift = art::pic("sp_follower");
  static const eng::sprite_id reach = art::pic("sp_follower_mask");
  sprite_index = lift;
  mask_index = reach;  // reaches above the deck, so a hero standing on it touches it
  image_speed = kLightsSpeed;
  depth = kLiftDepth;
  top = build_deck(*this);
  auto* p = create<small_collision>(x, y);
  p->ref = self();
  probe = p->self();
}

void follower::on_destroy() {
  for (eng::handle h : {top, probe})
    if (eng::instance* i = w().get(h)) i->destroy();
}

void follower::on_collision(eng::instance& other, eng::kind) {
  hero* h = standing_hero(other);
  if (!h || !foot.known || !eng::flt(h->y, y - (foot.offset - kCarryMargin))) return;
  const eng::kind block = eng::of<Block>();
  if (!h->place_meeting(h->x + kSideClearance * sign(movx), h->y, block)) h->x += movx;
  if (!h->place_meeting(h->x, h->y + kFloorClearance * sign(movy), block)) h->y += movy;
}

// After the carrying, so that lift and rider end the frame having moved alike.
void follower::on_end_step() {
  x += movx;
  y += movy;
  if (eng::instance* t = w().get(top)) t->x = x, t->y = y;
}

}  // namespace game::heroes
