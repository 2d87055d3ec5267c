#pragma once
// An energy cell: waits a few seconds on its spot; the hero who touches it gets score, ten
// seconds of reactor battery and some weapon energy.
#include "game/core/object.hpp"

namespace game {

class energy_obj : public object {
 public:
  void on_create() override;
  void on_step() override;
  void on_collision(eng::instance& other, eng::kind as) override;
  void fields(eng::field_visitor& v) override { v.field("durate", durate); }

  int durate = 180;  // frames left before it vanishes
};

}  // namespace game
