#pragma once
// A bare stage for the hero: a 480 × 320 screen whose view follows the hero family, on the test
// world's fake services. Tests lay the ground from code or from a tiny Tiled map, set the key
// flags directly (the hero reads them in its next step), and step.
#include <gtest/gtest.h>

#include <string>

#include "game/core/families.hpp"
#include "game/heroes/block.hpp"
#include "game/heroes/block_fake.hpp"
#include "game/heroes/hero.hpp"
#include "game/heroes/hero_elita.hpp"
#include "game/stage/level.hpp"
#include "game/test_game.hpp"

namespace game::testing {

inline constexpr int kHeroScreen = kTestScreen;
inline constexpr double kStageW = 480, kStageH = 320;
inline constexpr double kFloorTop = 240;
// A hero standing on ground whose top is at t has its origin 22 px above it (its box is
// [x − 10, x + 10) × [y − 18, y + 22)).
inline constexpr double kFeet = 22, kHead = 18, kHalfWidth = 10;
constexpr double standing_y(double top) { return top - kFeet; }

// Standing on ground whose top is at `top`: grounded, with its feet in the last pixel above it.
// Landing steps down whole pixels from wherever the fall left the hero, so a sub-pixel gap may stay.
inline ::testing::AssertionResult stands_on(const heroes::hero& h, double top) {
  const double feet = h.y + kFeet;
  if (h.grounded == 1 && eng::fle(feet, top) && eng::fgt(feet + 1, top)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "feet at " << feet << " (grounded " << h.grounded << "), ground top at "
                                       << top;
}

struct hero_stage : test_game {
  explicit hero_stage(eng::platform_kind kind = eng::platform_kind::desktop) : test_game({.kind = kind, .seed = 3}) {
    stage_defaults();
    eng::screen_def s = sized_screen("hero_test", kStageW, kStageH);
    s.view.follow = family(fam::player);
    s.view.border_x = kStageW / 2;
    s.view.border_y = kStageH / 2;
    enter(std::move(s));
  }

  heroes::Block& floor() { return ground<heroes::Block>(0, kFloorTop, kStageW, kStageH - kFloorTop); }

  void load_map(const std::string& json) { place_level(*world, parse_level(json, "test.tmj", world->types())); }
};

}  // namespace game::testing
