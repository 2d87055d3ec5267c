// Zeta's boomerang blades: the fan, the brake that steps through 0 instead of stopping there,
// the 10 px pull per axis towards the hero, the catch, and hanging still while no hero exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/weapons/boomerang.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::bullet_boom_true;

TEST(Boomerang, TheFanOfFourByTheHerosFacing) {
  shot_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  h.set_facing(-1);
  s.make("bullet_boomerang", 200, 150);
  std::vector<std::pair<double, double>> fan;
  s.w().each_of<bullet_boom_true>([&](bullet_boom_true& b) { fan.emplace_back(b.vel, b.y_spread); });
  std::ranges::sort(fan);
  const std::vector<std::pair<double, double>> want{{-14.4, -3.5}, {-14.4, 3.5}, {-12, -7}, {-12, 7}};
  ASSERT_EQ(fan.size(), want.size());
  for (std::size_t i = 0; i < fan.size(); ++i) {
    EXPECT_DOUBLE_EQ(fan[i].first, want[i].first);
    EXPECT_DOUBLE_EQ(fan[i].second, want[i].second);
  }
}

// Slow blade speeds given by hand show the brake's step through 0: 0 itself steps up, never stays.
TEST(Boomerang, BrakingStepsThroughZero) {
  shot_stage s;
  s.floor();
  s.hero(100, standing_y(kFloorTop));
  auto& b = s.spawn<bullet_boom_true>(300, 50);
  b.aim(1, -0.5);
  s.run(15);  // outward
  ASSERT_DOUBLE_EQ(b.duration, 0);
  const std::vector<double> vel{0.5, 0, 0.5, 0, 0.5, 0, 0.5, 0, 0.5, 0};
  const std::vector<double> spread{-0.25, 0, 0.25, 0, 0.25, 0, 0.25, 0, 0.25, 0};
  for (std::size_t f = 0; f < vel.size(); ++f) {
    s.run();
    EXPECT_NEAR(b.vel, vel[f], 1e-9) << "braking frame " << f + 1;
    EXPECT_NEAR(b.y_spread, spread[f], 1e-9) << "braking frame " << f + 1;
  }
  EXPECT_EQ(b.explosion, 0);
  const double vx = b.vel, vy = b.y_spread;
  s.run();
  EXPECT_EQ(b.vel, vx) << "no braking after its 10 frames";
  EXPECT_EQ(b.y_spread, vy);
}

struct pull_case {
  const char* name;
  double dx, dy;      // from the hero's origin
  double mx, my;      // the move of one returning frame
};

class BoomerangPull : public ::testing::TestWithParam<pull_case> {};

// Once braked, only the pull moves it: 10 px on each axis on which it is more than 5 px away.
TEST_P(BoomerangPull, TenPixelsPerAxisFartherThanFive) {
  const pull_case& c = GetParam();
  shot_stage s;
  s.floor();
  auto& h = s.hero(200, standing_y(kFloorTop));
  s.run();  // the hero settles
  auto& b = s.spawn<bullet_boom_true>(h.x + c.dx, h.y + c.dy);
  b.aim(0, 0);
  b.duration = 0;
  b.explosion = 0;
  s.run();
  EXPECT_DOUBLE_EQ(b.x, h.x + c.dx + c.mx);
  EXPECT_DOUBLE_EQ(b.y, h.y + c.dy + c.my);
  EXPECT_DOUBLE_EQ(b.damage, 1) << "a third of its damage on the way back";
}

INSTANTIATE_TEST_SUITE_P(Axes, BoomerangPull,
                         ::testing::Values(pull_case{"both", 100, -80, -10, 10}, pull_case{"x_only", -100, 5, 10, 0},
                                           pull_case{"y_only", 5, -60, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Boomerang, CaughtOnlyOnTheWayBackAndStillWithoutAHero) {
  shot_stage s;
  s.floor();
  auto& h = s.hero(200, standing_y(kFloorTop));
  auto& out = s.spawn<bullet_boom_true>(h.x, h.y);
  out.aim(0, 0);
  s.run();
  EXPECT_TRUE(out.alive()) << "flying out through the hero";
  out.duration = 0;
  out.explosion = 0;
  const eng::handle back = out.self();
  s.run();
  EXPECT_EQ(s.w().get(back), nullptr) << "caught";

  auto& lone = s.spawn<bullet_boom_true>(300, 100);
  lone.aim(12, 7);
  h.destroy();
  s.run(5);
  EXPECT_DOUBLE_EQ(lone.x, 300);
  EXPECT_DOUBLE_EQ(lone.y, 100);
  EXPECT_DOUBLE_EQ(lone.duration, 15);
}

}  // namespace
}  // namespace game::testing
