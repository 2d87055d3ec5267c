#pragma once
// The hero as the platforms see it: whether one exists, and how far below its origin its feet
// stand (the bottom row of its current picture's collision box, measured from the picture's top,
// minus half the picture's height).
#include <optional>

#include "engine/world.hpp"

namespace game::heroes {

eng::instance* find_hero(eng::world& w);

// None while no hero exists.
std::optional<double> hero_foot_offset(eng::world& w);

// A platform measures the foot offset once, in the first of its frames in which a hero exists.
struct foot_gauge {
  double offset = 0;
  bool known = false;
  void measure(eng::world& w) {
    if (known) return;
    if (const auto o = hero_foot_offset(w)) offset = *o, known = true;
  }
};

}  // namespace game::heroes
