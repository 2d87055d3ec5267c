// One collision box per vehicle and flyer, whatever picture it shows: a box that changed with the
// picture would push it into the ground or off a ledge. Each runs a while on the floor with a
// hero and a target about, through its turns, shots, jumps and shell cycle.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "vehicle_stage.hpp"

namespace game::testing {
namespace {

class OneBox : public ::testing::TestWithParam<std::string_view> {};

TEST_P(OneBox, KeepsItsBoxSizeThroughEveryPicture) {
  enemy_stage s;
  s.floor();
  s.block(0, 0, 16, kFloorY);
  s.block(464, 0, 16, kFloorY);
  s.hero(60);
  enemies::enemy& e = stand(s, GetParam(), 300);
  e.hp = 1000;
  const eng::box b0 = e.bbox();
  std::set<eng::sprite_id> looks;
  const eng::handle h = e.self();  // freed if it dies
  for (int f = 0; f < 240; ++f) {
    s.run();
    if (!s.w().get(h)) break;
    looks.insert(e.sprite_index);
    const eng::box b = e.bbox();
    ASSERT_DOUBLE_EQ(b.r - b.l, b0.r - b0.l) << "frame " << f;
    ASSERT_DOUBLE_EQ(b.b - b.t, b0.b - b0.t) << "frame " << f;
  }
  EXPECT_GE(looks.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Types, OneBox,
                         ::testing::Values("foe_bike", "btank", "foe_tank", "crawler", "big_drone", "foe_balldrone",
                                           "shell_seeker", "titan"));

}  // namespace
}  // namespace game::testing
