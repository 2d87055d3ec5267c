#pragma once
// Neva, the third hero: the common frame with her own pictures and weapons.
#include "game/heroes/hero.hpp"

namespace game::heroes {

class Hero_Neva : public hero {
 public:
  const hero_arms& arms() const override;

 protected:
  const pose_set& poses() const override;
};

}  // namespace game::heroes
