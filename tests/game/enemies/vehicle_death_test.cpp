// What the vehicles, flyers and the titan leave when they die and what their crash into the
// reactor costs: their rows of the type table at work.
#include <gtest/gtest.h>

#include <string_view>

#include "vehicle_stage.hpp"

namespace game::testing {
namespace {

struct death_case {
  std::string_view type;
  std::string_view effect;
  double score;
  bool death_sound;
  double crash;  // health a run into the reactor costs; 0: it does not crash
};
class VehicleDeath : public ::testing::TestWithParam<death_case> {};

TEST_P(VehicleDeath, LeavesItsEffectAndScoreOnce) {
  const death_case& c = GetParam();
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemies::enemy& e = stand(s, c.type, 300);
  e.hp = 0;
  const eng::handle h = e.self();  // freed with the frame it dies in
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(s.count(c.effect), 1);
  EXPECT_DOUBLE_EQ(s.gs().score, c.score);
  EXPECT_EQ(s.started("enemy_die01"), c.death_sound);
  EXPECT_EQ(s.count("damagecoll") + s.count("damagecoll2") + s.count("damage_titan"), 0);
}

TEST_P(VehicleDeath, RunsIntoTheReactorForItsCrashValueOrNot) {
  const death_case& c = GetParam();
  enemy_stage s;
  s.floor();
  s.hero(40);
  engine& r = s.reactor(300);
  enemies::enemy& e = stand(s, c.type, 300);
  e.y = r.y;  // on it, whatever its height
  if (c.type == "titan") {
    eng::set_number_field(e, "timer1", 0);
  }
  const eng::handle h = e.self();  // freed with the frame it crashes in
  s.run();
  EXPECT_EQ(s.w().get(h) != nullptr, c.crash == 0);
  // The titan's hitbox hurts the reactor instead: 3, and 41 frames of guard.
  const double lost = c.type == "titan" ? 3 : c.crash;
  EXPECT_DOUBLE_EQ(s.gs().health, 24 - lost);
  EXPECT_EQ(r.hit, c.crash > 0 ? 5 : (c.type == "titan" ? 41 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Types, VehicleDeath,
    ::testing::Values(death_case{"foe_bike", "explosion1", 10, true, 2}, death_case{"btank", "explosion1", 10, true, 0},
                      death_case{"foe_tank", "explosion1", 20, true, 0}, death_case{"crawler", "explosion1", 20, true, 0},
                      death_case{"big_drone", "exp_dmg_all", 40, true, 8},
                      death_case{"foe_balldrone", "exp_dmg_all", 15, true, 0},
                      death_case{"shell_seeker", "explosion1", 10, true, 2},
                      death_case{"foe_seeker", "exp_dmg_all", 10, false, 0},
                      death_case{"foe_seekerB", "mini_exp_dmg", 10, false, 0},
                      death_case{"titan", "explosion1", 30, true, 0}));

}  // namespace
}  // namespace game::testing
