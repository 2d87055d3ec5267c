// Nick's drill: half a second hanging, then in one frame its drilling look, three puffs and its
// first step; then half a pixel faster each frame, through walls, until 5 seconds after firing.
#include <gtest/gtest.h>

#include "art/registry.hpp"
#include "game/weapons/drill.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::nic_drill;

TEST(Drill, HangsLaunchesInOneFrameAndSpeedsUp) {
  shot_stage s;
  auto& d = s.spawn<nic_drill>(100, 100);
  static const eng::sprite_id drilling = art::pic("sp_drill2");
  s.run(kSecond / 2 - 1);
  EXPECT_DOUBLE_EQ(d.x, 100);
  EXPECT_EQ(d.stato, 0);
  EXPECT_EQ(s.count("drill_pr01") + s.count("drill_pr02") + s.count("drill_pr03"), 0);
  s.run();  // the delay ends: phases 0, 1 and 2 in this frame
  EXPECT_EQ(d.stato, 2);
  EXPECT_EQ(d.sprite_index, drilling);
  EXPECT_DOUBLE_EQ(d.x, 102);
  for (const char* puff : {"drill_pr01", "drill_pr02", "drill_pr03"}) EXPECT_EQ(s.count(puff), 1) << puff;
  s.run(2);
  EXPECT_DOUBLE_EQ(d.x, 102 + 2.5 + 3);
}

struct life_case {
  const char* name;
  bool wall;
};

class DrillLife : public ::testing::TestWithParam<life_case> {};

// Gone on the 150th frame after it was made, in the open or deep inside a wall.
TEST_P(DrillLife, GoneFiveSecondsAfterFiringWhereverItIs) {
  shot_stage s;
  if (GetParam().wall) s.wall(110, kStageW);
  auto& d = s.spawn<nic_drill>(100, 100);
  const eng::handle h = d.self();
  s.run(5 * kSecond - 1);
  ASSERT_NE(s.w().get(h), nullptr);
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Places, DrillLife, ::testing::Values(life_case{"open", false}, life_case{"in_a_wall", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Full damage once every 5 frames of contact.
TEST(Drill, ThrottledOnAnEnemy) {
  shot_stage s;
  auto& e = s.drone(100, 100);
  s.spawn<nic_drill>(100, 100);
  s.run(10);  // still hanging on the drone
  EXPECT_DOUBLE_EQ(e.hp, kDroneHp - 2 * 5);
}

}  // namespace
}  // namespace game::testing
