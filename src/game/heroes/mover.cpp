/*
 * Builds a carrier's invisible one-way top and picks out the grounded hero from a collision.
 */
#include "game/heroes/mover.hpp"

#include "game/heroes/block_fake.hpp"
#include "game/heroes/hero.hpp"

namespace game::heroes {
namespace {
constexpr double kDeckThickness = 8;  // px
}  // namespace

// The owner needs its picture set first, since its sprite_index indexes the sprite table.
eng::handle build_deck(const object& owner) {
  auto* t = owner.create<block_fake>(owner.x, owner.y);
  const auto& sprites = owner.w().sprites();
  const eng::sprite_meta& plank = sprites[static_cast<std::size_t>(t->sprite_index)];
  const eng::sprite_meta& look = sprites[static_cast<std::size_t>(owner.sprite_index)];
  // A 64 px picture at scale 1 over a 16 px plank gives 4.
  t->image_xscale = look.w * owner.image_xscale / plank.w;
  t->image_yscale = kDeckThickness / plank.h;
  t->visible = false;
  return t->self();
}

hero* mover::standing_hero(eng::instance& other) {
  auto* h = dynamic_cast<hero*>(&other);
  return h && h->grounded ? h : nullptr;
}

}  // namespace game::heroes
