// Elita's rocket punch: 9 straight frames, homing on the nearest enemy, back to her at 0.5
// damage after a hit or when no enemy is left, caught only below `duration` 140; and, fired
// from her slot 4, one at a time for 10 energy, turned with her on every attempt, holding the
// weapon switch and emptying the fist on her arm while it flies.
#include <gtest/gtest.h>

#include "game/heroes/attachments.hpp"
#include "game/reactor/bar.hpp"
#include "game/weapons/rocket_punch.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::bullet_rocket;

TEST(Rocket, NineStraightFramesThenHomesOnTheNearestEnemy) {
  shot_stage s;
  s.floor();
  s.hero(60, standing_y(kFloorTop));
  s.drone(400, 100);
  auto& near = s.drone(200, 60);
  auto& r = s.spawn<bullet_rocket>(100, 150);
  s.run(9);
  EXPECT_DOUBLE_EQ(r.x, 100 + 9 * 7);
  EXPECT_DOUBLE_EQ(r.y, 150);
  s.run();
  EXPECT_EQ(r.target, near.self());
  EXPECT_DOUBLE_EQ(r.speedx, 7) << "already at its limit";
  EXPECT_DOUBLE_EQ(r.speedy, -0.6) << "the target is above";
  EXPECT_DOUBLE_EQ(r.damage, 5);
}

// With nothing to home on it turns back in the same frame, at 0.5 damage, slowing by 0.4.
TEST(Rocket, WithNoEnemyItComesBackInTheTenthFrame) {
  shot_stage s;
  s.floor();
  auto& h = s.hero(60, standing_y(kFloorTop));
  auto& r = s.spawn<bullet_rocket>(100, h.y);
  s.run(10);
  EXPECT_DOUBLE_EQ(r.duration, 0);
  EXPECT_DOUBLE_EQ(r.damage, 0.5);
  EXPECT_DOUBLE_EQ(r.speedx, 6.6);
  EXPECT_DOUBLE_EQ(r.x, 100 + 9 * 7 + 6.6);
  const eng::handle rh = r.self();
  int frames = 10;
  while (s.w().get(rh) && frames < 120) {
    s.run();
    ++frames;
  }
  EXPECT_LT(frames, 120) << "caught";
}

TEST(Rocket, AHitTurnsItBackAtATenthOfItsDamage) {
  shot_stage s;
  s.floor();
  auto& h = s.hero(60, standing_y(kFloorTop));
  auto& e = s.drone(100 + 9 * 7, h.y);
  auto& r = s.spawn<bullet_rocket>(100, h.y);
  s.run(9);  // its ninth frame ends on the drone
  EXPECT_DOUBLE_EQ(e.hp, kDroneHp - 5);
  EXPECT_DOUBLE_EQ(r.duration, 0);
  s.run();
  EXPECT_DOUBLE_EQ(r.damage, 0.5);
  EXPECT_DOUBLE_EQ(r.speedx, 6.6) << "braking by 0.4 towards her";
}

struct catch_case {
  double duration;
  bool caught;
};
class RocketCatch : public ::testing::TestWithParam<catch_case> {};

// Homing on a drone far beyond her, it crosses her: caught only once below 140, tested after
// the frame has lowered it.
TEST_P(RocketCatch, OnlyBelowDuration140) {
  shot_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.drone(460, h.y);
  auto& r = s.spawn<bullet_rocket>(h.x, h.y);
  r.duration = GetParam().duration;
  const eng::handle rh = r.self();
  s.run();
  EXPECT_EQ(s.w().get(rh) == nullptr, GetParam().caught);
}

INSTANTIATE_TEST_SUITE_P(Durations, RocketCatch,
                         ::testing::Values(catch_case{151, false}, catch_case{141, false}, catch_case{140, true}, catch_case{100, true}));

TEST(Rocket, RemovedWhenNoHeroIsLeftToReturnTo) {
  shot_stage s;
  auto& r = s.spawn<bullet_rocket>(100, 100);
  const eng::handle rh = r.self();
  s.run(9);
  ASSERT_NE(s.w().get(rh), nullptr);
  s.run();
  EXPECT_EQ(s.w().get(rh), nullptr);
}

// Elita firing slot 4 through her arsenal.
struct armed_elita : shot_stage {
  armed_elita() {
    floor();
    gs().global_available_weapons = {4, 0, -1};
    energy = world->create<bar>(0, 0);
    elita = &hero(100, standing_y(kFloorTop));
    run();
  }
  int rockets() { return count("bullet_rocket"); }
  bar* energy;
  heroes::Hero_elita* elita;
};

TEST(RocketSlot, OneAtATimeForTenEnergyTurnedWithHerAndHoldingTheSwitch) {
  armed_elita s;
  auto* fist = s.w().get_as<heroes::shape_rocket>(s.elita->rocket);
  ASSERT_NE(fist, nullptr);
  EXPECT_TRUE(fist->active());
  EXPECT_DOUBLE_EQ(fist->image_alpha, 1);
  s.gs().KEY_ATK = 1;
  s.run();
  EXPECT_EQ(s.rockets(), 1);
  EXPECT_DOUBLE_EQ(s.energy->energy_weapon, 90);
  EXPECT_DOUBLE_EQ(fist->image_alpha, 0) << "the tube is empty";
  s.run(5);
  EXPECT_EQ(s.rockets(), 1) << "no second rocket while one is out";
  EXPECT_DOUBLE_EQ(s.energy->energy_weapon, 90);

  bullet_rocket* r = s.w().first_of<bullet_rocket>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->facing(), 1);
  s.gs().KEY_LEFT = 1;  // she turns; her next attempt turns the rocket with her
  s.run();
  EXPECT_EQ(r->facing(), -1);
  s.gs().KEY_LEFT = 0;
  s.gs().KEY_ATK = 0;

  s.gs().KEY_SWT = 1;
  s.run();
  EXPECT_EQ(s.gs().weapon, 4) << "no switch while the rocket is out";
  s.gs().KEY_SWT = 0;
}

}  // namespace
}  // namespace game::testing
