#pragma once
// Zeta, the second hero: the common frame with her own pictures and weapons.
#include "game/heroes/hero.hpp"

namespace game::heroes {

class Hero_zeta : public hero {
 public:
  const hero_arms& arms() const override;

 protected:
  const pose_set& poses() const override;
};

}  // namespace game::heroes
