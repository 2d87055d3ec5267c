/*
 * Finds the hero and derives its foot offset from its current picture.
 */
#include "game/heroes/foot_offset.hpp"

#include "game/core/families.hpp"

namespace game::heroes {

eng::instance* find_hero(eng::world& w) { return w.first(family(fam::player)); }

std::optional<double> hero_foot_offset(eng::world& w) {
  const eng::instance* h = find_hero(w);
  // A hero without a valid picture index also gives none, so measuring is retried later.
  if (!h || h->sprite_index < 0 || h->sprite_index >= static_cast<int>(w.sprites().size())) return std::nullopt;
  const eng::sprite_meta& s = w.sprites()[static_cast<std::size_t>(h->sprite_index)];
  return s.bbox_b - s.h / 2.0;
}

}  // namespace game::heroes
