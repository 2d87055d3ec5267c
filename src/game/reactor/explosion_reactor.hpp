#pragma once
// The destroyed reactor's burst: for 40 frames it throws a small explosion every third frame
// somewhere over the reactor's body, fading to half in its last ten frames.
#include "game/core/object.hpp"

namespace game {

class explosion_reactor : public object {
 public:
  void on_create() override;
  void on_step() override;
  void fields(eng::field_visitor& v) override { v.field("explosion", explosion); }

  int explosion = 40;  // frames left
};

}  // namespace game
