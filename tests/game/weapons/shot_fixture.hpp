#pragma once
// Shots on the bare hero stage: create a shot, a drone or a wall by name or place, with or
// without a hero, and step. A drone with no hero in the stage stands frozen where it is put,
// which is how a test keeps a shot and a drone overlapping for as long as it needs.
#include <string_view>

#include "game/heroes/fixture.hpp"
#include "game/enemies/enemy.hpp"
#include "game/weapons/shot.hpp"

namespace game::testing {

inline constexpr double kDroneHp = 100;  // far more than any test takes from it

struct shot_stage : hero_stage {
  eng::instance& make(std::string_view type, double x, double y) {
    const int t = world->types().find(type);
    EXPECT_GE(t, 0) << type;
    return *world->create(t, x, y);
  }
  weapons::shot& fire(std::string_view type, double x, double y) {
    return dynamic_cast<weapons::shot&>(make(type, x, y));
  }
  enemies::enemy& drone(double x, double y, std::string_view type = "foe_drone") {
    auto& e = dynamic_cast<enemies::enemy&>(make(type, x, y));
    e.hp = kDroneHp;
    return e;
  }
  // A wall of solid block from x to x + width, the stage's whole height.
  heroes::Block& wall(double x, double width) { return ground<heroes::Block>(x, 0, width, kStageH); }
};

}  // namespace game::testing
