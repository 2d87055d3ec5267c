/*
 * Every hero's slot starts with the shared picture, and a suffixed one replaces it only where the
 * catalogue lookup gives an id of zero or more.
 */
#include "game/weapons/hero_look.hpp"

#include <string>

#include "art/registry.hpp"

namespace game::weapons {

hero_looks find_looks(std::string_view picture, bool per_hero) {
  hero_looks l;
  const eng::sprite_id plain = art::pic(picture);
  l.by_hero.fill(plain);
  if (!per_hero) return l;
  for (std::size_t k = 0; k < kLookSuffix.size(); ++k) {
    const eng::sprite_id own = art::catalog().find_picture(std::string(picture) + "_" + std::string(kLookSuffix[k]));
    if (own >= 0) l.by_hero[k] = own;
  }
  return l;
}

}  // namespace game::weapons
