// What a shot takes from the hero when it is made: facing and speed (the hero's `hsp` added
// where the catalogue says, the second speed while the hero moves), its look per hero; the
// firer's values win; without a hero it flies right at its base speed. Generators and Nick's
// main shot bring their companions.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "art/registry.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

struct speed_case {
  const char* type;
  std::optional<int> facing;  // none: no hero
  double hsp;
  double vel, vel_y;  // vel_y checked only where the row draws none
};

class ShotSpeed : public ::testing::TestWithParam<speed_case> {};

TEST_P(ShotSpeed, TakesFacingAndSpeedFromTheHero) {
  const speed_case& c = GetParam();
  shot_stage s;
  if (c.facing) {
    heroes::hero& h = s.hero(100, 100);
    h.set_facing(*c.facing);
    h.hsp = c.hsp;
  }
  weapons::shot& sh = s.fire(c.type, 200, 100);
  EXPECT_DOUBLE_EQ(sh.vel, c.vel);
  if (!sh.row().drift.drawn() || !c.facing) {  // a lone nail drifts 1 down
    EXPECT_DOUBLE_EQ(sh.vel_y, c.vel_y);
  }
  EXPECT_EQ(sh.image_xscale < 0 ? -1 : 1, c.facing.value_or(1)) << "its look faces the hero's way";
  EXPECT_EQ(sh.facing(), c.facing.value_or(1));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ShotSpeed,
    ::testing::Values(speed_case{"bullet_standard", -1, 0, -10, 0}, speed_case{"bullet_standard", 1, 4, 13, 0},
                      speed_case{"bullet_machineg", -1, -4, -19, 0}, speed_case{"bullet_shell", 1, 4, 11, 0},
                      speed_case{"bullet_shell", -1, -4, -11, 0}, speed_case{"bullet_rail", -1, -4, -29, 0},
                      speed_case{"bullet_n", -1, -4, -12, 0},
                      // Nick's shots are slower while he runs: 16 and 15 standing, 12 and 10 running.
                      speed_case{"bullet_ni", 1, 0, 16, 0}, speed_case{"bullet_ni", 1, 4, 12, 0},
                      speed_case{"bullet_ni_up", 1, 0, 15, -7}, speed_case{"bullet_ni_down", -1, 4, -10, 7},
                      speed_case{"bullet_z", -1, -3, -14, 0},
                      speed_case{"bullet_n", std::nullopt, 0, 12, 0},
                      speed_case{"bullet_standard", std::nullopt, 0, 10, 0},
                      speed_case{"nail_storm", std::nullopt, 0, 1, 1}),
    [](const auto& info) {
      return std::string(info.param.type) + "_" + (info.param.facing ? std::to_string(info.index) : "no_hero");
    });

TEST(ShotCreation, DrawnSpeedsAndLivesStayInTheirRanges) {
  shot_stage s;
  heroes::hero& h = s.hero(100, 100);
  h.set_facing(-1);
  h.hsp = -2;
  for (int i = 0; i < 40; ++i) {
    weapons::shot& f = s.fire("bullet_flank", 200, 100);
    EXPECT_TRUE(f.vel >= -11.5 - 2 && f.vel <= -7.5 - 2) << f.vel;
    EXPECT_TRUE(f.vel_y >= -3 && f.vel_y <= 3) << f.vel_y;
    EXPECT_TRUE(f.duration >= 9 && f.duration <= 12 && f.duration == std::floor(f.duration)) << f.duration;
    weapons::shot& n = s.fire("nail_storm", 200, 100);
    EXPECT_TRUE(n.vel == -10 || n.vel == -11 || n.vel == -12) << n.vel;
    weapons::shot& fl = s.fire("flame_spray", 200, 100);
    EXPECT_TRUE(fl.y >= 102 && fl.y <= 104 && fl.y == std::floor(fl.y)) << "made 2 to 4 px lower: " << fl.y;
  }
}

// Oni sets his shuriken's speed after making it; the shot flies by the firer's value.
TEST(ShotCreation, TheFirersValuesWin) {
  shot_stage s;
  s.hero(100, 100).set_facing(1);
  weapons::shot& sh = s.fire("bullet_shuri", 200, 100);
  sh.vel = -13;
  sh.vel_y = 0;
  s.run();
  EXPECT_DOUBLE_EQ(sh.x, 187);
}

TEST(ShotCreation, GeneratorsMakeTheirShotsAndFlashesAndGo) {
  shot_stage s;
  s.make("flank_generator", 200, 100);
  EXPECT_EQ(s.count("bullet_flank"), 15);
  EXPECT_EQ(s.count("flash"), 1);
  EXPECT_EQ(s.count("flank_generator"), 0);

  shot_stage z;
  z.make("z_generator", 200, 100);
  std::vector<double> ys, flash_ys;
  z.w().each(eng::type_kind(z.w().types().find("bullet_z")), [&](eng::instance& i) { ys.push_back(i.y); });
  z.w().each(eng::type_kind(z.w().types().find("flash")), [&](eng::instance& i) { flash_ys.push_back(i.y); });
  EXPECT_EQ(ys, (std::vector<double>{99, 101}));
  EXPECT_EQ(flash_ys, (std::vector<double>{95, 105}));
  EXPECT_EQ(z.count("z_generator"), 0);
}

TEST(ShotCreation, NicksMainShotBringsItsSideShots) {
  shot_stage s;
  s.fire("bullet_ni", 200, 100);
  EXPECT_EQ(s.count("bullet_ni_up"), 1);
  EXPECT_EQ(s.count("bullet_ni_down"), 1);
  EXPECT_EQ(s.count("flash"), 1);
}

// Each hero's look where the art has one, else the default: Nick's muzzle flash is Elita's.
TEST(ShotCreation, LooksFollowTheHeroIndex) {
  struct look_case {
    int tipo2;
    const char* type;
    const char* picture;
  };
  for (const look_case& c : {look_case{1, "flash", "flash_zeta"}, look_case{3, "flash", "flash_oni"},
                             look_case{4, "flash", "flash"}, look_case{0, "flash", "flash"},
                             look_case{2, "bullet_machineg", "bullet_machineg_neva"},
                             look_case{4, "bullet_shell", "bullet_shell_nic"},
                             look_case{3, "bullet_flank", "bullet_flank_oni"},
                             look_case{1, "flame_spray", "flame_spray"}}) {
    shot_stage s;
    s.gs().tipo2 = c.tipo2;
    EXPECT_EQ(s.make(c.type, 200, 100).sprite_index, art::pic(c.picture)) << c.type << " for hero " << c.tipo2;
  }
}

}  // namespace
}  // namespace game::testing
