// One-way platforms: landing from above and from a jump through them, dropping through only
// with down and jump held for two frames or more, and the solid part going with the platform.
#include <gtest/gtest.h>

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
