// Neva's freezing shot on a drone: it slows the drone to its ice value after each frame of
// contact, hurts it on at most two frames (25 − 20 > 0, then 5 − 20 < 0) and is gone on the
// frame after the second.
#include <gtest/gtest.h>

#include <vector>

#include "shot_fixture.hpp"

namespace game::testing {
namespace {

TEST(IceShot, SlowsADroneAfterEachOfItsAtMostTwoContactFrames) {
  shot_stage s;
  s.floor();
  s.hero(40, standing_y(kFloorTop));
  enemies::enemy& d = s.drone(200, kFloorTop - 12);
  weapons::shot& ice = s.fire("bullet_ice", 170, d.y);
  ice.vel_y = 0;  // the firer's value: straight at the drone
  const eng::handle h = ice.self();
  std::vector<double> walk;
  int hurt_frames = 0, last_hurt = -1;
  for (int f = 0; f < 6; ++f) {
    const double before = d.hp;
    s.run();
    walk.push_back(d.walksp);
    if (d.hp < before) {
      EXPECT_DOUBLE_EQ(before - d.hp, 0.5);
      ++hurt_frames;
      last_hurt = f;
      EXPECT_DOUBLE_EQ(d.walksp, 1.5) << "slowed after contact frame " << f;
      EXPECT_NE(s.w().get(h), nullptr) << "it ends on the frame after";
    }
  }
  ASSERT_EQ(s.count("ice_block"), 0) << "this seed makes no ice block; the walk values below assume none";
  EXPECT_EQ(hurt_frames, 2) << "16 px a frame through a 22 px drone: two frames of contact, both counted";
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_DOUBLE_EQ(walk[static_cast<std::size_t>(last_hurt) + 1], 3) << "walks again once the shot is gone";
}

}  // namespace
}  // namespace game::testing
