// Nick's mines: thrown up, they fall and settle on solid ground or on a one-way platform, lie
// still, burn in their last second and go off after 10 seconds or at an enemy's touch.
#include <gtest/gtest.h>

#include "art/registry.hpp"
#include "game/weapons/mines.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::mine_nic;

// The ground under the mine: block builds a solid heroes::Block, platform a one-way
// heroes::block_fake.
enum class under { block, platform };

struct ground_case {
  const char* name;
  under piece;
  // Sideways speed handed to aim: 0 drops the mine straight down, 5 also carries it along the
  // ground.
  double x_speed;
};

class MineSettles : public ::testing::TestWithParam<ground_case> {};

// Dropped from 80 px above the ground's top at 200: it lies on it, its box just above the top.
TEST_P(MineSettles, OnSolidGroundAndOnPlatforms) {
  const ground_case& c = GetParam();
  shot_stage s;
  constexpr double top = 200;
  if (c.piece == under::block)
    s.ground<heroes::Block>(0, top, kStageW, 40);
  else
    s.ground<heroes::block_fake>(0, top, kStageW, 16);
  auto& m = s.spawn<mine_nic>(200, top - 80);
  m.aim(c.x_speed, 0);
  // Stops on the first frame the mine is lying (stato 3). The 90 frame cap keeps a mine that never
  // settles from looping for ever, and the assert below then reports it.
  for (int f = 0; f < 90 && m.stato != 3; ++f) s.run();
  ASSERT_EQ(m.stato, 3) << "lying";
  EXPECT_DOUBLE_EQ(m.angle, 0);
  const eng::box b = m.bbox();
  // The box bottom must fall in (199, 200]: not sunk into the ground, yet less than a pixel above
  // it.
  EXPECT_LE(b.b, top);
  EXPECT_GT(b.b, top - 1);
  // Taken only once it lies, so the thrown cases also show that no sideways speed is left over the
  // next 30 frames.
  const double x = m.x, y = m.y;
  s.run(30);
  EXPECT_DOUBLE_EQ(m.x, x);
  EXPECT_DOUBLE_EQ(m.y, y);
}

INSTANTIATE_TEST_SUITE_P(Ground, MineSettles,
                         ::testing::Values(ground_case{"block", under::block, 0}, ground_case{"platform", under::platform, 0},
                                           ground_case{"block_thrown", under::block, 5},
                                           ground_case{"platform_thrown", under::platform, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mine, BurnsInItsLastSecondAndGoesOffAfterTenSeconds) {
  shot_stage s;
  s.floor();
  auto& m = s.spawn<mine_nic>(200, kFloorTop - 10);
  // The mine is freed when it goes off, which leaves m dangling, so from then on only the handle
  // may be asked.
  const eng::handle h = m.self();
  static const eng::sprite_id mine = art::pic("sp_mine_n"), burning = art::pic("sp_fire06_n");
  // At 30 frames a second this is 300 - 30 - 1 = 269 frames, one short of the change of picture.
  s.run(10 * kSecond - kSecond - 1);
  EXPECT_EQ(m.sprite_index, mine) << "31 frames left";
  s.run();
  EXPECT_EQ(m.sprite_index, burning) << "one second left";
  s.run(kSecond);
  ASSERT_NE(s.w().get(h), nullptr) << "its 300 frames, the last with nothing left";
  EXPECT_EQ(s.count("explosion1"), 0);
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(s.count("explosion1"), 1);
}

TEST(Mine, AnEnemysTouchSetsItOffOnTheNextFrame) {
  shot_stage s;
  s.floor();
  auto& m = s.spawn<mine_nic>(200, kFloorTop - 10);
  const eng::handle h = m.self();
  s.run(40);  // lying
  s.drone(m.x, m.y);
  // The touch only empties duration; the mine outlives this frame and bursts in the next.
  s.run();
  EXPECT_DOUBLE_EQ(m.duration, 0);
  ASSERT_NE(s.w().get(h), nullptr);
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(s.count("explosion1"), 1);
}

TEST(Mine, TheLauncherThrowsThreeByTheHerosFacing) {
  shot_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  h.set_facing(-1);
  // No frame runs after this, so the facing must be set first and the speeds read are those of the
  // throw itself.
  s.make("mine_generator", 130, 220);
  std::vector<double> speeds;
  s.w().each_of<mine_nic>([&](mine_nic& m) {
    speeds.push_back(m.x_speed);
    EXPECT_DOUBLE_EQ(m.y_speed, -7);
  });
  // Not sorted, so the order in which the mines are visited counts too.
  EXPECT_EQ(speeds, (std::vector<double>{-8, -5, -2}));
}

}  // namespace
}  // namespace game::testing
