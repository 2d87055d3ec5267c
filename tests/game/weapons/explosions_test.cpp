// Explosions and area damage: the bolts' arming and throttle, who each burst hurts, the bolts'
// flight, the acid blobs' locks, the two blasts, and the ice block's life.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "../enemies/fixture.hpp"
#include "game/enemies/enemy.hpp"
#include "game/weapons/acid_splash.hpp"
#include "game/weapons/burst.hpp"
#include "game/weapons/ice_block.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

constexpr double kX = 300;

// A drone penned in by two walls 2 px clear of its sides, so that it stands where it is put.
enemy& penned_drone(enemy_stage& s, double hp) {
  s.block(kX - kDroneHalf - 2 - 16, kFloorY - 64, 16, 64);
  s.block(kX + kDroneHalf + 2, kFloorY - 64, 16, 64);
  enemy& e = s.drone("foe_drone", kX);
  e.hp = hp;
  return e;
}

// ---- bolts ------------------------------------------------------------------------------

struct bolt_case {
  std::string_view bolt;
  double damage;
};
class BoltThrottle : public ::testing::TestWithParam<bolt_case> {};

TEST_P(BoltThrottle, NothingForFiveFramesThenFullDamageOnceEveryFive) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = penned_drone(s, 100);
  s.spawn(GetParam().bolt, kX, drone_on(kFloorY));  // made on its own: no velocity, it stays
  std::vector<int> hurt;
  for (int f = 1; f <= 18; ++f) {
    const double hp = e.hp;
    s.run();
    if (e.hp < hp) {
      hurt.push_back(f);
      EXPECT_DOUBLE_EQ(hp - e.hp, GetParam().damage) << "frame " << f;
    }
  }
  EXPECT_EQ(hurt, (std::vector<int>{6, 11, 16}));
  EXPECT_EQ(s.count(GetParam().bolt), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoltThrottle,
                         ::testing::Values(bolt_case{"bolt_all", 4}, bolt_case{"bolt_other", 5}));

struct burst_case {
  std::string_view burst;
  int hero_hit;  // the hero's hit right after the first frame
};
class BurstAtTheHero : public ::testing::TestWithParam<burst_case> {};

TEST_P(BurstAtTheHero, SetsTheHitOfTheHeroItHurtsButCostsNothingWhileUnarmed) {
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(200);
  engine& r = s.reactor(240);
  s.spawn(GetParam().burst, 200, kFloorY - 2);  // at the hero's feet, beside the reactor
  s.run();
  EXPECT_EQ(h.hit, GetParam().hero_hit);
  s.run(20);  // the later, armed contacts meet an invincible hero
  EXPECT_DOUBLE_EQ(s.gs().health, 24);
  EXPECT_EQ(r.hit, 0);  // nothing here hurts the reactor
}

INSTANTIATE_TEST_SUITE_P(Kinds, BurstAtTheHero,
                         ::testing::Values(burst_case{"exp_dmg_all", 6}, burst_case{"exp_damage_other", 0}));

TEST(Burst, ThrowsEightBoltsThatFlyElevenFramesAndFadeForSix) {
  enemy_stage s;
  const eng::handle b = s.spawn<weapons::exp_dmg_all>(240, 160).self();  // freed when it ends
  std::vector<weapons::bolt*> bolts;
  s.w().each_of<weapons::bolt_all>([&](weapons::bolt_all& x) { bolts.push_back(&x); });
  ASSERT_EQ(bolts.size(), 8u);
  weapons::bolt& right = *bolts[0];
  weapons::bolt& up = *bolts[2];
  s.run(10);
  EXPECT_NE(s.w().get(b), nullptr);
  s.run();
  EXPECT_EQ(s.w().get(b), nullptr);  // lives 11 frames
  s.run(6);
  EXPECT_DOUBLE_EQ(right.x, 240 + 11 * 1.9 * 3);
  EXPECT_DOUBLE_EQ(up.y, 160 - 11 * 2 * 3);
  EXPECT_DOUBLE_EQ(up.image_angle, 90);
  EXPECT_NEAR(right.image_alpha, 0.4, 1e-9);  // faded on 6 frames
  EXPECT_EQ(s.count("bolt_all"), 8);
  s.run();
  EXPECT_EQ(s.count("bolt_all"), 0);  // lives 18 frames
}

// ---- acid -------------------------------------------------------------------------------

struct acid_case {
  bool on_hero;
  int lock;  // the target's invincible before the frame
  double lost;
};
class AcidBlob : public ::testing::TestWithParam<acid_case> {};

TEST_P(AcidBlob, BurnsOnlyWhatItsLockAllows) {
  const acid_case& c = GetParam();
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(120);  // clear of the drone's touch
  enemy& e = penned_drone(s, 10);
  (c.on_hero ? h.invincible : e.invincible) = c.lock;
  const eng::instance& on = c.on_hero ? static_cast<eng::instance&>(h) : e;
  s.spawn<weapons::bolt_acid>(on.x, on.y);
  s.run();
  if (c.on_hero) {
    EXPECT_DOUBLE_EQ(s.gs().health, 24 - c.lost);
    EXPECT_EQ(h.hit, c.lost > 0 ? 6 : 0);
  } else {
    EXPECT_DOUBLE_EQ(e.hp, 10 - c.lost);
    if (c.lost > 0) {
      EXPECT_EQ(e.invincible, 4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locks, AcidBlob,
                         ::testing::Values(acid_case{false, 0, 3}, acid_case{false, 3, 0}, acid_case{true, 0, 3},
                                           acid_case{true, 10, 0}));

TEST(AcidSplash, ThrowsFourBlobsThatFallAndLastThirtyThreeFrames) {
  enemy_stage s;
  const eng::handle a = s.spawn<weapons::exp_acid>(240, 200).self();  // freed when it ends
  std::vector<weapons::bolt_acid*> blobs;
  s.w().each_of<weapons::bolt_acid>([&](weapons::bolt_acid& b) { blobs.push_back(&b); });
  ASSERT_EQ(blobs.size(), 4u);
  weapons::bolt_acid& first = *blobs[0];  // thrown (4, -4)
  s.run(5);
  EXPECT_EQ(s.w().get(a), nullptr);
  // Moved by -4, -3, -2, -1, 0: gravity adds 1 after each move.
  EXPECT_DOUBLE_EQ(first.x, 240 + 5 * 4);
  EXPECT_DOUBLE_EQ(first.y, 200 - 10);
  s.run(27);
  EXPECT_EQ(s.count("bolt_acid"), 4);
  s.run();
  EXPECT_EQ(s.count("bolt_acid"), 0);
}

// ---- blasts -----------------------------------------------------------------------------

struct blast_case {
  std::string_view type;
  double damage;
};
class Blast : public ::testing::TestWithParam<blast_case> {};

TEST_P(Blast, HurtsTheHeroItCoversButNoEnemy) {
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(kX);
  enemy& e = penned_drone(s, 10);
  s.spawn(GetParam().type, kX, h.y + 10);
  s.run();
  EXPECT_DOUBLE_EQ(s.gs().health, 24 - GetParam().damage - 1);  // and the drone's touch
  EXPECT_EQ(h.hit, 6);
  EXPECT_DOUBLE_EQ(e.hp, 10);
  s.run(12);
  EXPECT_EQ(s.count(GetParam().type), 0);  // gone after its one run of pictures
}

INSTANTIATE_TEST_SUITE_P(Kinds, Blast,
                         ::testing::Values(blast_case{"mini_exp_dmg", 3}, blast_case{"explosion_dmg", 4}));

// ---- ice block --------------------------------------------------------------------------

TEST(IceBlock, StandsEightyFramesCrackedInTheLastThree) {
  enemy_stage s;
  const eng::handle block = s.spawn<weapons::ice_block>(240, 200).self();  // freed when it melts
  std::vector<int> cracked;
  int shown = 1;  // the frame it was made in
  for (int f = 1; f <= 90; ++f) {
    s.run();
    const eng::instance* b = s.w().get(block);
    if (!b) break;
    ++shown;
    if (b->image_index == 1) cracked.push_back(f);
  }
  EXPECT_EQ(shown, 80);
  EXPECT_EQ(cracked, (std::vector<int>{77, 78, 79}));
}

}  // namespace
}  // namespace game::testing
