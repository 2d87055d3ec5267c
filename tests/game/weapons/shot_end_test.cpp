// How shots end: by life, by time, by their animation, by fading; the machine gun's hit phase in
// an enemy; the cannon shell's explosion.
#include <gtest/gtest.h>

#include <vector>

#include "art/registry.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

struct life_case {
  const char* type;
  int moves;   // frames at whose end it stood somewhere new
  int frames;  // frames at whose end it was still there
};

class ShotLife : public ::testing::TestWithParam<life_case> {};

// In an empty stage, no hero: only the shot's own life ends it.
TEST_P(ShotLife, EndsAfterItsOwnNumberOfFrames) {
  const life_case& c = GetParam();
  shot_stage s;
  weapons::shot& sh = s.fire(c.type, 20, 100);
  const eng::handle h = sh.self();
  int moves = 0, frames = 0;
  double last_x = sh.x;
  while (eng::instance* i = s.w().get(h)) {
    if (i->x != last_x) ++moves;
    last_x = i->x;
    s.run();
    if (s.w().get(h)) ++frames;
    ASSERT_LT(frames, 100) << "never ends";
  }
  EXPECT_EQ(moves, c.moves);
  EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ShotLife,
    ::testing::Values(life_case{"bullet_ni", 8, 8},       // 8 frames of flight, puff on the ninth
                      life_case{"bullet_rail", 13, 13},   // duration 14 lowered before the test
                      life_case{"bullet_shock", 6, 15},   // 6 of flight, then fades 0.1 a frame
                      // One run of the animation: gone after the contacts of the frame it runs out.
                      life_case{"flame_spray", 7, 7},     // 8 frames at speed 1
                      life_case{"flame_tail", 0, 23}),    // 6 frames at a quarter speed, standing
    [](const auto& info) { return std::string(info.param.type); });

// A bullet stuck in a drone: 1 on the hit frame and on each of the next six; gone before
// contacts on the frame its `explosion` runs out.
TEST(HitPhase, AMachineGunBulletStuckInADroneTakesSeven) {
  for (const bool hero : {false, true}) {
    shot_stage s;
    s.floor();
    enemies::enemy& d = s.drone(200, kFloorTop - 12);
    if (hero) {
      s.hero(60, standing_y(kFloorTop));
      s.make("ice_block", d.x, d.y);  // holds the drone where it stands
    }
    weapons::shot& b = s.fire("bullet_machineg", 170, d.y);
    const eng::handle h = b.self();
    std::vector<double> lost;
    int hit = -1;  // the frame it first hurt
    double stuck_x = 0;
    for (int f = 0; f < 12; ++f) {
      const double before = d.hp;
      s.run();
      lost.push_back(before - d.hp);
      eng::instance* i = s.w().get(h);
      if (hit < 0 && lost.back() > 0) hit = f, stuck_x = i->x;
      if (hit >= 0 && i) {
        EXPECT_EQ(i->x, stuck_x) << "stands still";
      }
    }
    ASSERT_GE(hit, 0) << "hero " << hero;
    ASSERT_LE(hit, 1) << "the drone may step aside once before the ice holds it";
    std::vector<double> want(lost.size(), 0);
    for (int f = hit; f < hit + 7; ++f) want[static_cast<std::size_t>(f)] = 1;
    EXPECT_EQ(lost, want) << "hero " << hero;
    EXPECT_EQ(s.w().get(h), nullptr);
  }
}

TEST(HitPhase, TheStuckBulletShowsTheHitAnimationAtHalfSpeed) {
  shot_stage s;
  s.drone(200, 100);
  weapons::shot& b = s.fire("bullet_machineg", 186, 100);
  s.run(2);
  EXPECT_EQ(b.sprite_index, art::pic("bull_norm_hit"));
  EXPECT_DOUBLE_EQ(b.image_speed, 0.5);
  EXPECT_EQ(b.damage, 1) << "keeps its damage";
}

TEST(EndPhases, APuffShotLeavesAnImpactPuffWhereItEnded) {
  shot_stage s;
  s.drone(200, 100);
  weapons::shot& b = s.fire("bullet_standard", 180, 100);
  const eng::handle h = b.self();
  s.run();
  ASSERT_NE(s.w().get(h), nullptr) << "the hit frame: still there";
  EXPECT_EQ(b.duration, 0);
  EXPECT_EQ(s.count("mini_explosion"), 0);
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(s.count("mini_explosion"), 1);
}

// Each enemy it touches in its hit frame takes the damage, though the first already ended it.
TEST(EndPhases, AStoppedOnHitShotTouchingTwoEnemiesHurtsBoth) {
  shot_stage s;
  enemies::enemy& a = s.drone(200, 100);
  enemies::enemy& b = s.drone(205, 104);
  s.fire("bullet_standard", 180, 102);
  s.run();
  EXPECT_DOUBLE_EQ(a.hp, kDroneHp - 2);
  EXPECT_DOUBLE_EQ(b.hp, kDroneHp - 2);
}

// Ten explosion frames of 0.4, the boom on the second, the backdrop shaking 5, 0, 5, ... and
// still at removal.
TEST(ShellExplosion, TenFramesOfBlastThatShakeTheBackdrop) {
  shot_stage s;
  s.gs().sfx_on = 1;
  enemies::enemy& d = s.drone(200, 100);
  weapons::shot& sh = s.fire("bullet_shell", 175, 100);
  const eng::handle h = sh.self();
  const eng::sound_id boom = art::snd("sound_cannon");
  s.run();
  ASSERT_DOUBLE_EQ(d.hp, kDroneHp - 4) << "the shell hits in flight";
  std::vector<double> shakes, lost;
  int boom_frame = -1;
  eng::sprite_id last_look = -1;  // as it was in its last frame: the world frees it with its removal
  double last_xscale = 0;
  for (int f = 0; f < 12 && s.w().get(h); ++f) {
    const double before = d.hp;
    const double x = sh.x;
    s.run();
    if (!s.w().get(h)) break;
    EXPECT_EQ(sh.x, x) << "stands still";
    last_look = sh.sprite_index;
    last_xscale = sh.image_xscale;
    lost.push_back(before - d.hp);
    shakes.push_back(s.gs().g_shake);
    for (eng::sound_id id : s.w().sound().started_this_frame())
      if (id == boom) boom_frame = f;
  }
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_EQ(shakes, (std::vector<double>{5, 0, 5, 0, 5, 0, 5, 0, 5, 0}));
  ASSERT_EQ(lost.size(), 10u);
  for (double l : lost) EXPECT_NEAR(l, 0.4, 1e-9);
  EXPECT_EQ(boom_frame, 1);
  EXPECT_EQ(last_look, art::pic("sp_missile_exp"));
  EXPECT_DOUBLE_EQ(last_xscale, 1.5);
  EXPECT_EQ(s.gs().g_shake, 0) << "set back when the shell is removed";
}

}  // namespace
}  // namespace game::testing
