#include "game/heroes/falling_platform.hpp"

#include "art/registry.hpp"
#include "game/core/depths.hpp"
#include "game/heroes/hero.hpp"

namespace game::heroes {
namespace {
constexpr int kCrumbleFrames = 15;     // the warning before it gives way
constexpr double kFallGrav = 1.5;     // px per frame per frame: faster than the hero, so it drops away under him
constexpr double kShake = 1;          // px, alternating sides while it crumbles
}  // namespace

falling_platform::falling_platform() : crumble(kCrumbleFrames) {}

// Our own design, as nothing else decides it: the layout places the platform, the platform builds
// its own trigger and its own one-way top, and once told to fall it shakes for a moment (a fair
// warning) before it drops.
void falling_platform::on_create() {
  static const eng::sprite_id slab = art::pic("sp_falling_platform");
  sprite_index = slab;
  image_speed = 0;
  depth = kLiftDepth;
  top = build_deck(*this);
  auto* f = create<follower_falling>(x, y);
  f->ref = self();
  trigger = f->self();
}

void falling_platform::on_destroy() {
  for (eng::handle h : {top, trigger})
    if (eng::instance* i = w().get(h)) i->destroy();
}

void falling_platform::on_end_step() {
  if (!fall) return;
  if (crumble > 0) {
    --crumble;
    return;
  }
  vsp += kFallGrav;
  y += vsp;
  if (eng::instance* t = w().get(top)) t->y = y;
  if (eng::fgt(y, w().room_height())) destroy();
}

void falling_platform::on_draw() {
  const double shake = fall && crumble > 0 ? (crumble % 2 ? kShake : -kShake) : 0;
  w().draw_sprite(sprite_index, image_index, x + shake, y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
}

void follower_falling::on_create() {
  static const eng::sprite_id reach = art::pic("sp_follower_falling");
  sprite_index = reach;
  image_speed = 0;
  visible = false;
}

void follower_falling::on_collision(eng::instance& other, eng::kind) {
  hero* h = standing_hero(other);
  if (!h || !foot.known || !eng::flt(h->y + foot.offset - kCarryMargin, y)) return;
  h->x += movx;
  h->y += movy;
  if (auto* p = w().get_as<falling_platform>(ref)) p->fall = 1;
  destroy();
}

}  // namespace game::heroes
