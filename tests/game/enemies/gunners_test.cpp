// The five gunners frame by frame: the gunner's look and shot and its 40 px band, the launcher's
// salvos and its 50 px band, the shield gunner's brace, volley and recovery, the heavy gunner's
// forward-only shell at most every 70 frames and its shield window; landings from any height.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/field_lookup.hpp"
#include "fixture.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/projectiles/enemy_shot.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

constexpr double kGunnerFeet = 35;   // origin above the ground it stands on
constexpr double kHeavyFeet = 36;
constexpr double gunner_on(double top) { return top - kGunnerFeet; }

double field(eng::instance& i, std::string_view name) { return eng::number_field(i, name).value(); }
void set(eng::instance& i, std::string_view name, double v) { ASSERT_TRUE(eng::set_number_field(i, name, v)) << name; }

// A ledge for a figure to stand on with its origin at (x, y): the ground `feet` px below.
void ledge(enemy_stage& s, double x, double y, double feet) { s.block(x - 40, y + feet, 80, 8); }

// ---- gunner and lab gunner ------------------------------------------------------------------

struct band_case {
  std::string_view type;
  std::string_view shot;
  double below;  // the gunner's y minus the hero's
  bool fires;
};
class GunnerBand : public ::testing::TestWithParam<band_case> {};

// It looks on the frame after `timer2` is found at 0. A target in the band turns it about and
// fires on the second frame of shooting; out of the band it looks 35 frames and walks on.
TEST_P(GunnerBand, FiresOnTheSecondFrameOfShootingOrLooksThirtyFiveFrames) {
  const band_case& c = GetParam();
  enemy_stage s;
  constexpr double kHeroY = 150;
  ledge(s, 100, kHeroY, 22);
  s.spawn<heroes::Hero_elita>(100, kHeroY);
  s.gs().Hero = s.w().first(family(fam::player))->self();
  const double gy = kHeroY + c.below;
  ledge(s, 300, gy, kGunnerFeet);
  auto& g = static_cast<enemy&>(s.spawn(c.type, 300, gy));
  g.set_facing(1);  // the hero stands behind it
  set(g, "timer2", 0);
  std::vector<int> stato;
  int fired_at = -1;
  for (int f = 0; f < 45 && fired_at < 0; ++f) {
    s.run();
    stato.push_back(static_cast<int>(field(g, "stato")));
    if (s.count(c.shot) > 0) fired_at = f;
  }
  ASSERT_GE(stato.size(), 3u);
  EXPECT_EQ(stato[0], 0);
  EXPECT_EQ(stato[1], 5);  // grounded, `timer2` found at 0
  if (c.fires) {
    EXPECT_EQ(stato[2], 3);  // seen on the first frame of looking
    EXPECT_EQ(fired_at, 4);  // the second frame of shooting
    EXPECT_EQ(g.facing(), -1);
    auto* b = static_cast<enemies::enemy_shot*>(s.w().first(eng::type_kind(s.w().types().find(c.shot))));
    EXPECT_DOUBLE_EQ(b->x, g.x - 25);
    EXPECT_DOUBLE_EQ(b->y, g.y + 4);
    EXPECT_LT(b->vel, 0);
    EXPECT_EQ(field(g, "timer1"), 13);
  } else {
    EXPECT_EQ(fired_at, -1);
    int looking = 0;
    for (int st : stato) looking += st == 5;
    EXPECT_EQ(looking, 35);
    EXPECT_EQ(stato.back(), 0);
    EXPECT_EQ(g.facing(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, GunnerBand,
                         ::testing::Values(band_case{"foe_gunner1", "bullet_gunner1", 40, true},
                                           band_case{"foe_gunner1", "bullet_gunner1", -40, true},
                                           band_case{"foe_gunner1", "bullet_gunner1", 41, false},
                                           band_case{"foe_gunner1", "bullet_gunner1", -41, false},
                                           band_case{"lab_gunner", "bullet_lab_gunner", 40, true},
                                           band_case{"lab_gunner", "bullet_lab_gunner", 41, false}));

TEST(Gunner, ShootsFifteenFramesThenWalksAndLooksAgainWhenTimer2RunsOut) {
  enemy_stage s;
  s.floor();
  s.hero(60);
  auto& g = static_cast<enemy&>(s.spawn("foe_gunner1", 300, gunner_on(kFloorY)));
  g.set_facing(1);
  set(g, "timer2", 0);
  s.run(3);  // walk, look, shoot
  ASSERT_EQ(field(g, "stato"), 3);
  const double x = g.x;
  int shooting = 1;
  while (field(g, "stato") == 3 && shooting < 30) {
    EXPECT_DOUBLE_EQ(g.x, x);
    s.run();
    ++shooting;
  }
  EXPECT_EQ(shooting, 17);  // the frame it saw the target, 15 counted down, then found at 0
  const double t2 = field(g, "timer2");
  EXPECT_GE(t2, 45 - 1);
  EXPECT_LE(t2, 65);
  s.run();
  EXPECT_DOUBLE_EQ(g.x, x - 2.5);  // walking on towards where it turned
}

// ---- rocket launcher ------------------------------------------------------------------------

struct salvo_case {
  double below;
  bool fires;
};
class LauncherBand : public ::testing::TestWithParam<salvo_case> {};

// Rockets leave 12 frames apart and salvos begin 63 frames apart; out of its 50 px band it keeps
// looking every frame and never fires.
TEST_P(LauncherBand, SalvosOfTwoRockets) {
  const salvo_case& c = GetParam();
  enemy_stage s;
  s.floor();
  // The hero watches from far above; the turret stands level with the launcher's band.
  ledge(s, 60, 40, 22);
  s.spawn<heroes::Hero_elita>(60, 40);
  s.gs().Hero = s.w().first(family(fam::player))->self();
  const double my = gunner_on(kFloorY);
  s.block(0, 0, 16, kFloorY);  // a wall: a launcher that walks on turns instead of leaving the room
  ledge(s, 420, my - c.below, 12);
  s.turret(420).y = my - c.below;
  auto& m = static_cast<enemy&>(s.spawn("mlrs", 300, my));
  m.set_facing(-1);
  set(m, "timer2", 0);
  std::vector<int> launches;
  int facing_at_first = 0;
  for (int f = 0; f < 160; ++f) {
    s.run();
    if (!s.started("sound_missile_turret")) continue;
    launches.push_back(f);
    if (launches.size() == 1) facing_at_first = m.facing();
  }
  if (!c.fires) {
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(field(m, "stato"), 0);
    return;
  }
  ASSERT_GE(launches.size(), 4u);
  EXPECT_EQ(launches[1] - launches[0], 12);
  EXPECT_EQ(launches[2] - launches[0], 63);
  EXPECT_EQ(launches[3] - launches[2], 12);
  EXPECT_EQ(facing_at_first, 1);  // turned to the turret
}

INSTANTIATE_TEST_SUITE_P(Bounds, LauncherBand,
                         ::testing::Values(salvo_case{50, true}, salvo_case{-50, true}, salvo_case{51, false},
                                           salvo_case{-51, false}));

TEST(Launcher, CountsItsWalkAfterASalvoInTheAirToo) {
  enemy_stage s;
  s.hero(60);
  auto& m = static_cast<enemy&>(s.spawn("mlrs", 300, 40));  // falling: nothing below for a while
  set(m, "timer2", 35);
  s.run(20);
  EXPECT_EQ(field(m, "timer2"), 15);
  EXPECT_EQ(m.grounded, 0);
}

// ---- shield gunner --------------------------------------------------------------------------

TEST(ShieldGunner, BracesLowersItsShieldFiresTwoAheadAndTurnsToTheHero) {
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(60);
  auto& g = static_cast<enemy&>(s.spawn("foe_sgunner", 300, gunner_on(kFloorY)));
  g.set_facing(1);  // away from the hero
  set(g, "timer2", 0);
  eng::instance* shield = s.w().get(g.shield);
  ASSERT_NE(shield, nullptr);
  std::vector<int> stato, shots;
  std::vector<bool> shield_on;
  for (int f = 0; f < 30; ++f) {
    s.run();
    stato.push_back(static_cast<int>(field(g, "stato")));
    shield_on.push_back(shield->active());
    if (s.started("sound_gunner_fire")) shots.push_back(f);
  }
  EXPECT_EQ(stato[1], 1);  // brace
  EXPECT_EQ(stato[2], 4);  // fire, shield down
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0], 5);
  EXPECT_EQ(shots[1] - shots[0], 15);
  for (int f = 0; f < 30; ++f) EXPECT_EQ(shield_on[static_cast<std::size_t>(f)], f < 2 || f > 23) << "frame " << f;
  EXPECT_EQ(stato[23], 5);
  EXPECT_EQ(stato[24], 2);
  EXPECT_EQ(g.facing(), -1);  // turned to the hero after the volley
  EXPECT_LT(g.x, 300);
  // Both shots flew straight ahead, away from the hero.
  s.w().each(eng::type_kind(s.w().types().find("bullet_gunner1")), [](eng::instance& b) {
    EXPECT_GT(static_cast<enemies::enemy_shot&>(b).vel, 0);
  });
  EXPECT_DOUBLE_EQ(s.gs().health, 24);
  (void)h;
}

TEST(ShieldGunner, ABraceInTheAirFiresNothing) {
  enemy_stage s;
  s.floor();
  s.hero(60);
  auto& g = static_cast<enemy&>(s.spawn("foe_sgunner", 300, 60));
  set(g, "stato", 1);
  set(g, "timer2", 1000);
  s.run();
  EXPECT_EQ(field(g, "stato"), 2);
  s.run(40);
  EXPECT_EQ(s.count("bullet_gunner1"), 0);
  EXPECT_TRUE(s.w().get(g.shield)->active());
}

TEST(ShieldGunner, AStoppedShotStaggersItIntoItsGuard) {
  enemy_stage s;
  s.floor();
  s.hero(60);
  auto& g = static_cast<enemy&>(s.spawn("foe_sgunner", 300, gunner_on(kFloorY)));
  g.set_facing(1);
  set(g, "timer2", 1000);
  s.shot<test_bullet>(330, g.y, 1, 50);
  s.run();
  EXPECT_EQ(field(g, "stato"), 6);
  EXPECT_DOUBLE_EQ(g.hp, 4);  // the shield took it
  s.run();
  EXPECT_EQ(field(g, "stato"), 0);
  EXPECT_EQ(g.sprite_index, art::pic("sp_sgunner_guard"));
  const double x = g.x;
  int guard = 1;
  while (field(g, "stato") == 0 && guard < 40) {
    s.run();
    ++guard;
  }
  EXPECT_EQ(guard, 13);  // a quarter frame a frame up to the last of its four frames
  EXPECT_DOUBLE_EQ(g.x, x);
  EXPECT_EQ(field(g, "stato"), 2);
  EXPECT_EQ(field(g, "timer1"), 20);
}

// ---- heavy gunner ---------------------------------------------------------------------------

// It fires only at a hero level with it on the side it faces, at most every 70 frames; its
// shield is off from `timer1` 20 to 9.
TEST(HeavyGunner, ShellsOnlyForwardAtMostEveryseventyFramesWithItsShieldDown) {
  enemy_stage s;
  s.floor();
  s.block(0, 0, 16, kFloorY);
  s.block(464, 0, 16, kFloorY);
  heroes::Hero_elita& h = s.hero(420);
  h.invincible = 100000;  // it only watches
  auto& g = static_cast<enemy&>(s.spawn("heavy_gunner", 200, kFloorY - kHeavyFeet));
  eng::instance* shield = s.w().get(g.shield);
  ASSERT_NE(shield, nullptr);
  std::vector<int> shells;
  for (int f = 0; f < 400; ++f) {
    s.run();
    const int timer1 = static_cast<int>(field(g, "timer1"));
    if (field(g, "stato") == 4) {
      EXPECT_EQ(shield->active(), timer1 > 20 || timer1 <= 9) << "timer1 " << timer1;
    }
    if (s.started("sound_hvy_gunner_gun")) {
      shells.push_back(f);
      EXPECT_EQ(timer1, 20);
      EXPECT_EQ(g.facing(), 1);
    }
  }
  ASSERT_GE(shells.size(), 2u);
  for (std::size_t i = 1; i < shells.size(); ++i) EXPECT_GE(shells[i] - shells[i - 1], 70);
  s.w().each(eng::type_kind(s.w().types().find("bullet_heavy_g")), [](eng::instance& b) {
    EXPECT_GT(static_cast<enemies::enemy_shot&>(b).vel, 0);
  });
}

struct trigger_case {
  double hero_dx, hero_dy;
  int facing;
  bool fires;
};
class HeavyTrigger : public ::testing::TestWithParam<trigger_case> {};

TEST_P(HeavyTrigger, OnlyAHeroLevelAndAhead) {
  const trigger_case& c = GetParam();
  enemy_stage s;
  s.floor();
  const double gy = kFloorY - kHeavyFeet;
  ledge(s, 200 + c.hero_dx, gy + c.hero_dy, 22);
  s.spawn<heroes::Hero_elita>(200 + c.hero_dx, gy + c.hero_dy);
  s.gs().Hero = s.w().first(family(fam::player))->self();
  auto& g = static_cast<enemy&>(s.spawn("heavy_gunner", 200, gy));
  set(g, "timer2", 1000);
  s.run();  // lands, decides, cannot fire yet
  set(g, "timer2", 0);
  set(g, "stato", 5);  // recovering: standing, deciding next frame
  g.set_facing(c.facing);
  set(g, "LEFT", 0);
  set(g, "RIGHT", 0);
  s.run();
  EXPECT_EQ(field(g, "stato") == 1, c.fires);
  EXPECT_EQ(field(g, "timer2"), c.fires ? 69 : 0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, HeavyTrigger,
                         ::testing::Values(trigger_case{120, 0, 1, true}, trigger_case{120, 40, 1, true},
                                           trigger_case{120, -40, 1, true}, trigger_case{120, 41, 1, false},
                                           trigger_case{120, -41, 1, false}, trigger_case{-120, 0, 1, false},
                                           trigger_case{-120, 0, -1, true}, trigger_case{120, 0, -1, false}));

// ---- walls --------------------------------------------------------------------------------

struct wall_case {
  std::string_view type;
  double feet;
  int stato_after;  // the heavy gunner's walk state follows its turn; -1: unchanged
};
class AtAWall : public ::testing::TestWithParam<wall_case> {};

// Walking into a wall it creeps up to it, stops and turns about; the heavy gunner walks back.
TEST_P(AtAWall, CreepsUpAndTurnsAbout) {
  const wall_case& c = GetParam();
  enemy_stage s;
  s.floor();
  ledge(s, 40, 40, 22);
  s.gs().Hero = s.spawn<heroes::Hero_elita>(40, 40).self();
  constexpr double kWall = 330;
  s.block(kWall, kFloorY - 60, 20, 60);
  auto& g = static_cast<enemy&>(s.spawn(c.type, 300, kFloorY - c.feet));
  g.set_facing(1);
  if (c.stato_after < 0) {
    set(g, "timer2", 1000);
  } else {
    set(g, "stato", 3);
  }
  int turned_at = -1;
  for (int f = 0; f < 40 && turned_at < 0; ++f) {
    s.run();
    if (g.facing() < 0) turned_at = f;
  }
  ASSERT_GE(turned_at, 0);
  EXPECT_DOUBLE_EQ(g.bbox().r, kWall);  // crept right up to it
  if (c.stato_after >= 0) {
    EXPECT_EQ(field(g, "stato"), c.stato_after);
  }
  const double x = g.x;
  s.run(3);
  EXPECT_LT(g.x, x);  // and walks away
}

INSTANTIATE_TEST_SUITE_P(Walkers, AtAWall,
                         ::testing::Values(wall_case{"foe_gunner1", kGunnerFeet, -1}, wall_case{"mlrs", kGunnerFeet, -1},
                                           wall_case{"foe_sgunner", kGunnerFeet, -1},
                                           wall_case{"heavy_gunner", kHeavyFeet, 2}));

// ---- landings -------------------------------------------------------------------------------

// Dropped from any height, every gunner lands on the floor, not inside it, and walks on.
TEST(GunnerLanding, FromAnyHeightItStandsOnTheFloorAndWalksOn) {
  const std::vector<std::string_view> types{"foe_gunner1", "lab_gunner", "mlrs", "foe_sgunner", "heavy_gunner"};
  for (std::string_view type : types) {
    const double feet = type == "heavy_gunner" ? kHeavyFeet : kGunnerFeet;
    for (double h = 0.25; h < 200; h = h * 1.37 + 0.61) {
      enemy_stage s;
      s.floor();
      ledge(s, 40, 40, 22);  // the hero watches from far above, out of every band
      s.gs().Hero = s.spawn<heroes::Hero_elita>(40, 40).self();
      auto& g = static_cast<enemy&>(s.spawn(type, 300, kFloorY - feet - h));
      if (type != "heavy_gunner") set(g, "timer2", 1000);
      g.set_facing(1);
      int f = 0;
      while (!g.grounded && f < 200) {
        s.run();
        ++f;
      }
      ASSERT_EQ(g.grounded, 1) << type << " from " << h;
      for (int k = 0; k < 20; ++k) {
        EXPECT_LE(g.bbox().b, kFloorY) << type << " from " << h;
        EXPECT_GT(g.bbox().b, kFloorY - 1) << type << " from " << h;
        s.run();
      }
      EXPECT_GT(std::abs(g.x - 300), 10) << type << " from " << h << " does not walk on";
    }
  }
}

}  // namespace
}  // namespace game::testing
