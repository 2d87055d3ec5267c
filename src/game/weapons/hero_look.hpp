#pragma once
// Pictures that differ per hero: "NAME_elita" ... "NAME_nic" beside the default "NAME". A hero
// without a picture of its own keeps the default.
#include <array>
#include <string_view>

#include "engine/sprite.hpp"

namespace game::weapons {

struct hero_looks {
  std::array<eng::sprite_id, 5> by_hero{};
  eng::sprite_id of(int tipo2) const {
    return tipo2 >= 0 && tipo2 < static_cast<int>(by_hero.size()) ? by_hero[static_cast<std::size_t>(tipo2)]
                                                                   : by_hero[0];
  }
};

// The suffix of each hero's pictures, by hero index.
inline constexpr std::array<std::string_view, 5> kLookSuffix{"elita", "zeta", "neva", "oni", "nic"};

// Throws (unknown picture) when the default is missing.
hero_looks find_looks(std::string_view picture, bool per_hero);

}  // namespace game::weapons
