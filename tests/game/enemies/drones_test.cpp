// What sets the four patrol drones apart: what each leaves where it dies, and the buster's guard
// drone, which shots cross while it blinks in.
#include <gtest/gtest.h>

#include <string_view>

#include "fixture.hpp"
#include "game/enemies/enemy.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

struct leaves_case {
  std::string_view type;
  double score;
  int gdrones;  // guard drones left behind
  int splashes;
  int blobs;
};
class DroneDeath : public ::testing::TestWithParam<leaves_case> {};

TEST_P(DroneDeath, LeavesItsOwnRemains) {
  const leaves_case& c = GetParam();
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = s.drone(c.type, 300);
  e.hp = 0;
  const eng::handle h = e.self();  // a destroyed instance is freed at the frame's end
  s.run();
  ASSERT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(s.count("explosion1"), 1);
  EXPECT_EQ(s.count("foe_gdrone"), c.gdrones);
  EXPECT_EQ(s.count("exp_acid"), c.splashes);
  EXPECT_EQ(s.count("bolt_acid"), c.blobs);
  EXPECT_DOUBLE_EQ(s.gs().score, c.score);
}

INSTANTIATE_TEST_SUITE_P(Drones, DroneDeath,
                         ::testing::Values(leaves_case{"foe_drone", 10, 0, 0, 0}, leaves_case{"foe_gdrone", 10, 0, 0, 0},
                                           leaves_case{"foe_buster", 10, 1, 0, 0},
                                           leaves_case{"foe_acid", 15, 0, 1, 4}));

// A drone that walks into a pit leaves the wave once it is out of sight below the room: no
// score, no remains, and nothing left falling for ever.
TEST(Pit, AnEnemyThatFallsOutOfTheRoomGoesWithoutADeath) {
  enemy_stage s;
  s.block(0, kFloorY, 200, enemy_stage::kH - kFloorY);  // the floor ends at x 200: a pit beyond
  s.hero(40);
  enemy& e = s.drone("foe_drone", 190, 1);
  const eng::handle h = e.self();
  int frames = 0;
  while (s.w().get(h) && frames < 300) {
    s.run();
    ++frames;
    if (eng::instance* d = s.w().get(h)) {
      EXPECT_LE(d->y, enemy_stage::kH + 64 + 30) << "frame " << frames;
    }
  }
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_GT(frames, 5);
  EXPECT_EQ(s.count("explosion1"), 0);
  EXPECT_EQ(s.count("item_generator") + s.count("health_obj") + s.count("coin_obj"), 0);
  EXPECT_DOUBLE_EQ(s.gs().score, 0);
}

TEST(Buster, LeavesAGuardDroneThatShotsCrossForFifteenFrames) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  constexpr double kX = 300;
  // Penned in, 2 px clear each side: the drones stand in the shot.
  s.block(kX - kDroneHalf - 2 - 16, kFloorY - 64, 16, 64);
  s.block(kX + kDroneHalf + 2, kFloorY - 64, 16, 64);
  enemy& b = s.drone("foe_buster", kX);
  b.hp = 1;
  const eng::handle h = b.self();
  s.shot<test_piercing>(kX, drone_on(kFloorY), 1, 1000);
  s.run(2);  // the shot empties it; its next step destroys it
  ASSERT_EQ(s.w().get(h), nullptr);
  auto* g = static_cast<enemy*>(s.w().first(eng::type_kind(s.w().types().find("foe_gdrone"))));
  ASSERT_NE(g, nullptr);
  EXPECT_DOUBLE_EQ(g->x, kX);
  int crossed = 1;  // the frame it was made in: the shot passed it already
  EXPECT_DOUBLE_EQ(g->hp, 2);
  while (g->hp == 2 && crossed < 30) {
    s.run();
    if (g->hp == 2) ++crossed;
  }
  EXPECT_EQ(crossed, 15);
  EXPECT_DOUBLE_EQ(g->hp, 1);
}

}  // namespace
}  // namespace game::testing
