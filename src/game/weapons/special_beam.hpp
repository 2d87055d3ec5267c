#pragma once
// Neva's beam cannon: a beam that grows ahead of her for 35 frames, keeps to her height (not to
// her x), hurts every enemy in it by 1 on every frame and passes through walls. It dims its
// animation back down and fades in its last ten frames. Drawn in three pieces: the muzzle, a
// middle stretched by `extend` and the far end.
#include "game/weapons/attack.hpp"

namespace game::weapons {

class neva_beam : public attack {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  eng::handle ref;  // the hero it belongs to
  int direct = 1;   // her facing
  eng::real extend = 0;
  eng::real frame_counter = 0;
  eng::real alfa = 1;

 protected:
  void own_fields(eng::field_visitor& v) override;
};

}  // namespace game::weapons
