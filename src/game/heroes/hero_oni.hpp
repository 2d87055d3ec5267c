#pragma once
// Oni, the fourth hero: the common frame with his own pictures and weapons; his heat saber and
// missile launcher root him to the spot for the frame that begins with their pose.
#include "game/heroes/hero.hpp"

namespace game::heroes {

class Hero_Oni : public hero {
 public:
  const hero_arms& arms() const override;

 protected:
  const pose_set& poses() const override;
  bool holds_x(eng::sprite_id start_picture) const override;
};

}  // namespace game::heroes
