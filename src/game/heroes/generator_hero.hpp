#pragma once
// Puts the chosen hero into the stage: creates it at its own place, makes it the stage's hero,
// places the view and the hero's facing, then goes.
#include "game/core/object.hpp"

namespace game::heroes {

class generator_hero : public object {
 public:
  void on_create() override;
};

}  // namespace game::heroes
