#pragma once
// Solid ground, wall and ceiling. It never moves, so the runtime keeps it in a grid; it draws its
// box with the current area's tiles.
#include "game/core/object.hpp"

namespace game::heroes {

class Block : public object {
 public:
  void on_create() override;
  void on_draw() override;
};

// The look of the ground pieces changes with the area: frame = area index, 0 outside the areas.
int area_look(const eng::world& w);

}  // namespace game::heroes
