#pragma once
// Shots with something to do at their start or their end: Nick's main shot brings its two side
// shots, his iron storm nails leave a puff wherever they go (and without a hero drift slowly
// right and down), Oni's heat saber cuts enemy shots out of the air.
#include "game/weapons/shot.hpp"

namespace game::weapons {

class bullet_ni : public shot {
 protected:
  void start(heroes::hero* h) override;
};

class nail_storm : public shot {
 public:
  void on_destroy() override;

 protected:
  void start(heroes::hero* h) override;
};

class slash_blade : public shot {
 protected:
  void touched_enemy(eng::instance& e) override;
  void touched_projectile(eng::instance& p) override;
};

}  // namespace game::weapons
