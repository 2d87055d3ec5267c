// The looks shots leave behind: how long each stays and which way it drifts.
#include <gtest/gtest.h>

#include "shot_fixture.hpp"

namespace game::testing {
namespace {

struct effect_case {
  const char* type;
  int frames;     // frames at whose end it is still there
  double rise;    // px up per frame
  double alpha0;  // opacity at creation
};

class EffectLife : public ::testing::TestWithParam<effect_case> {};

TEST_P(EffectLife, StaysItsTimeAndDrifts) {
  const effect_case& c = GetParam();
  shot_stage s;
  eng::instance& e = s.make(c.type, 200, 100);
  EXPECT_DOUBLE_EQ(e.image_alpha, c.alpha0);
  const eng::handle h = e.self();
  int frames = 0;
  for (; frames < 60; ++frames) {
    s.run();
    if (!s.w().get(h)) break;
    EXPECT_DOUBLE_EQ(e.y, 100 - c.rise * (frames + 1));
    EXPECT_GE(e.image_xscale, 0) << "shrinks to nothing, never mirrored";
    EXPECT_GE(e.image_yscale, 0);
  }
  EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, EffectLife,
    ::testing::Values(effect_case{"flash", 7, 0, 1},           // 4 pictures at half speed
                      effect_case{"slash_fx", 4, 0, 1},        // 5 pictures at speed 1
                      effect_case{"ice_particle", 9, 0, 1},    // clear after ten frames of 0.1
                      effect_case{"smoke", 11, -1, 1},         // 6 pictures at half speed, sinking
                      effect_case{"part_fire", 15, 1, 0.8},    // clear after sixteen frames of 0.05
                      effect_case{"part_fire2", 7, 0.5, 0.8},  // 4 pictures at half speed
                      effect_case{"mini_explosion", 4, 0, 1}),
    [](const auto& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace game::testing
