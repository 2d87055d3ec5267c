// One-way platforms: landing from above and from a jump through them (never standing on one while
// rising through it), dropping through only with down and jump held for two frames or more, and
// the solid part going with the platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "fixture.hpp"

namespace game {
namespace {

using heroes::Block3;
using heroes::block_fake;
using testing::hero_stage;
using testing::kFloorTop;
using testing::standing_y;

constexpr double kPlankTop = 180;

struct drop_case {
  int frames_held;   // frames with down and jump held together
  bool falls_through;
};

class DropThrough : public ::testing::TestWithParam<drop_case> {};

TEST_P(DropThrough, NeedsDownAndJumpHeldForTwoFramesOrMore) {
  const drop_case& c = GetParam();
  hero_stage s;
  s.floor();
  s.ground<block_fake>(60, kPlankTop, 96, 8);
  auto& h = s.hero(100, standing_y(kPlankTop));
  s.run(2);
  ASSERT_EQ(h.grounded, 1);
  ASSERT_EQ(h.y, standing_y(kPlankTop));
  s.gs().KEY_DOWN = 1;
  s.gs().KEY_DDOWN = 1;
  s.run(c.frames_held);
  s.gs().KEY_DOWN = 0;
  s.gs().KEY_DDOWN = 0;
  s.run(30);
  EXPECT_TRUE(testing::stands_on(h, c.falls_through ? kFloorTop : kPlankTop));
}

INSTANTIATE_TEST_SUITE_P(OneWay, DropThrough,
                         ::testing::Values(drop_case{1, false}, drop_case{2, true}, drop_case{5, true}));

TEST(OneWay, AJumpFromBelowPassesUpThroughThePlatformAndLandsOnIt) {
  hero_stage s;
  s.floor();
  s.ground<block_fake>(60, kPlankTop, 96, 8);
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.run();
  s.gs().KEY_JUMP = 1;
  s.run();
  s.gs().KEY_JUMP = 0;
  s.run(40);
  EXPECT_TRUE(testing::stands_on(h, kPlankTop));
}

// The highest the hero's origin gets after a jump from the floor, with jump pressed on every
// frame while it rises, and the platforms (tops) laid across its path.
double jump_peak(std::initializer_list<double> plank_tops) {
  hero_stage s;
  s.floor();
  for (const double t : plank_tops) s.ground<block_fake>(60, t, 96, 8);
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.run();
  double peak = h.y;
  s.gs().KEY_JUMP = 1;
  for (int f = 0; f < 60; ++f) {
    const double before = h.y;
    s.run();
    peak = std::min(peak, h.y);
    if (f > 1 && h.y >= before) s.gs().KEY_JUMP = 0;  // the rise is over: let go
  }
  return peak;
}

// Rising through a platform is not standing on it: a jump held through the pass peaks where one
// jump peaks. The tops are where the feet pass within a pixel of the top at the start of a frame
// (the second rise ends exactly on 216; 205.1, 195.3 and, near the top of the jump, 159.6 pass
// 205.5, 195 and 159).
TEST(OneWay, AJumpHeldThroughAPlatformPeaksWhereOneJumpPeaks) {
  const double single = jump_peak({});
  for (const double top : {216.0, 205.5, 195.0, 159.0}) {
    EXPECT_DOUBLE_EQ(jump_peak({top}), single) << "platform top " << top;
  }
  EXPECT_DOUBLE_EQ(jump_peak({216.0, 195.0, 186.0}), single) << "three platforms in a stack";
}

// A hero standing on a platform that presses jump still stands in the next frame, as on a block:
// both rise 0, 12, 12, then slow by gravity.
TEST(OneWay, AJumpFromAPlatformRisesAsOneFromABlock) {
  hero_stage block_stage, plank_stage;
  block_stage.ground<heroes::Block>(60, kPlankTop, 96, 8);
  plank_stage.ground<block_fake>(60, kPlankTop, 96, 8);
  auto& on_block = block_stage.hero(100, standing_y(kPlankTop));
  auto& on_plank = plank_stage.hero(100, standing_y(kPlankTop));
  block_stage.run(2);
  plank_stage.run(2);
  ASSERT_TRUE(testing::stands_on(on_plank, kPlankTop));
  block_stage.gs().KEY_JUMP = plank_stage.gs().KEY_JUMP = 1;
  for (int f = 0; f < 40; ++f) {
    block_stage.run();
    plank_stage.run();
    block_stage.gs().KEY_JUMP = plank_stage.gs().KEY_JUMP = 0;
    ASSERT_EQ(on_plank.y, on_block.y) << "frame " << f;
  }
  EXPECT_TRUE(testing::stands_on(on_plank, kPlankTop));
}

TEST(OneWay, TheSolidPartIsOffWhileTheHerosFeetAreBelowTheTop) {
  hero_stage s;
  auto& p = s.ground<block_fake>(60, kPlankTop, 96, 8);
  auto& h = s.hero(100, standing_y(kPlankTop) + 2);  // feet 2 px into the platform
  s.gs().KEY_DDOWN = 1;                              // keep the hero from landing on it
  s.run();
  EXPECT_EQ(s.w().count(eng::of<Block3>()), 0);
  auto* c = s.w().get_as<Block3>(p.child);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->active());
  h.y = standing_y(kPlankTop) - 40;
  s.run();
  EXPECT_TRUE(c->active());
  // The solid part covers the platform's box exactly.
  EXPECT_EQ(c->bbox().l, p.bbox().l);
  EXPECT_EQ(c->bbox().r, p.bbox().r);
  EXPECT_EQ(c->bbox().t, p.bbox().t);
  EXPECT_EQ(c->bbox().b, p.bbox().b);
}

TEST(OneWay, DestroyingThePlatformDestroysItsSolidPart) {
  hero_stage s;
  auto& p = s.ground<block_fake>(60, kPlankTop, 96, 8);
  const eng::handle child = p.child;
  s.hero(100, 0);
  s.run();
  p.destroy();
  EXPECT_EQ(s.w().get(child), nullptr);
}

}  // namespace
}  // namespace game
