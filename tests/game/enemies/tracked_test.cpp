// The gun tank and the crawler: the reactor halt at the edges of its box and against the ice
// check, the turn ahead of a wall, the tank's band and fixed aim, its reload and firing pictures,
// the crawler's backward lobs, its shield against each kind of shot, its brace and the turret.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/enemies/crawler.hpp"
#include "vehicle_stage.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

std::string_view look(enemy_stage& s, const eng::instance& i) {
  return s.w().sprites()[static_cast<std::size_t>(i.sprite_index)].name;
}

enemy& roller(enemy_stage& s, std::string_view type, double x, int direct) {
  enemy& e = stand(s, type, x);
  e.direct = direct;
  e.set_facing(direct);
  return e;
}

// A target that stands where it is put (the turret stand-in is one), so tracked vehicles act.
// The turret as a target that only stands and takes hits: it never fires back.
eng::instance& target_at(enemy_stage& s, double x, double y) {
  eng::instance& t = s.spawn("turret_new", x, y);
  eng::set_number_field(t, "nospark", 1000000);
  return t;
}

// ---- reactor halt -----------------------------------------------------------------------

struct halt_case {
  std::string_view type;
  double dy;  // reactor above (+) or below (−) the vehicle
  double dx;  // how far short of the reactor its first step ends
  bool halts;
};
class ReactorHalt : public ::testing::TestWithParam<halt_case> {};

TEST_P(ReactorHalt, StopsStrictlyInsideItsBoxAndStaysThereThroughTheIceCheck) {
  const halt_case& c = GetParam();
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, c.type, 0, 1);
  const double speed = e.walksp;
  e.x = 300 - c.dx - speed;
  engine& r = s.reactor(300);
  r.y = e.y - c.dy;
  target_at(s, 40, 40);
  eng::set_number_field(e, "reload", 1000);
  s.run();
  ASSERT_DOUBLE_EQ(e.x, 300 - c.dx);
  EXPECT_DOUBLE_EQ(e.walksp, c.halts ? 0 : speed);
  // Outside the box it rolls on (and may stop at its next step); inside it stays for good.
  for (int f = 0; f < (c.halts ? 5 : 1); ++f) {
    const double x = e.x;
    s.run();
    EXPECT_DOUBLE_EQ(e.x, c.halts ? x : x + speed) << "frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, ReactorHalt,
                         ::testing::Values(halt_case{"foe_tank", 25, 124, true}, halt_case{"foe_tank", 26, 124, false},
                                           halt_case{"foe_tank", -25, 60, true}, halt_case{"foe_tank", -26, 60, false},
                                           halt_case{"foe_tank", 0, 125, false}, halt_case{"crawler", 25, 144, true},
                                           halt_case{"crawler", 0, 145, false}, halt_case{"crawler", 26, 20, false}));

TEST(ReactorHalt, AFreezingShotDoesNotGiveAHaltedTankItsSpeedBack) {
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "foe_tank", 100, 1);
  engine& r = s.reactor(200);
  r.y = e.y;
  target_at(s, 40, 40);
  s.run();
  s.shot<test_ice>(e.x, e.y, 0, 1000);
  const double x = e.x;
  s.run(3);
  EXPECT_DOUBLE_EQ(e.x, x);
  EXPECT_DOUBLE_EQ(e.walksp, 0);
}

TEST(Tracked, TurnsTwoStepsAheadOfAWallButMakesThatFramesMove) {
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "foe_tank", 200, 1);
  target_at(s, 40, 40);
  eng::set_number_field(e, "reload", 1000);
  s.block(e.bbox().r + 8, kFloorY - 60, 16, 60);  // 8 px ahead: the second test (2 × 3 ahead of 5) meets it
  const double x = e.x;
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x + 3);
  EXPECT_EQ(e.direct, 1);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x + 6);
  EXPECT_EQ(e.direct, -1);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x + 3);
  EXPECT_EQ(e.facing(), -1);
}

TEST(Tracked, StandsStillWhileNoTargetExists) {
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "crawler", 200, 1);
  s.run(3);
  EXPECT_DOUBLE_EQ(e.x, 200);
}

// ---- the gun tank's gun -----------------------------------------------------------------

struct band_case {
  double dy;    // target above (+) or below (−)
  double side;  // target ahead (+) or behind (−)
  bool fires;
};
class TankBand : public ::testing::TestWithParam<band_case> {};

TEST_P(TankBand, FiresAlongItsWayAtATargetWithinTwentyFivePixelsAndNeverTurns) {
  const band_case& c = GetParam();
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "foe_tank", 240, -1);
  eng::set_number_field(e, "reload", 0);
  target_at(s, 240 - c.side * 100, e.y - c.dy);
  s.run();
  const std::vector<eng::instance*> shells = all_of(s, "tank_bullet");
  ASSERT_EQ(shells.size(), c.fires ? 1u : 0u);
  EXPECT_EQ(number(e, "reload"), c.fires ? 70 : 0);
  EXPECT_EQ(e.facing(), -1);
  if (!c.fires) return;
  EXPECT_DOUBLE_EQ(shells[0]->x, e.x - 10);
  EXPECT_DOUBLE_EQ(shells[0]->y, e.y);
  EXPECT_DOUBLE_EQ(number(*shells[0], "vel"), -6);
}

INSTANTIATE_TEST_SUITE_P(Band, TankBand,
                         ::testing::Values(band_case{25, 1, true}, band_case{26, 1, false}, band_case{-25, 1, true},
                                           band_case{-26, 1, false}, band_case{0, -1, true}, band_case{-25, -1, true}));

TEST(Tank, ReloadsSeventyFramesAndShowsItsFiringPicturesForSevenFromEachShot) {
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "foe_tank", 300, -1);
  eng::set_number_field(e, "reload", 0);
  target_at(s, 100, e.y);
  seen_ids shells;
  std::vector<int> shots;
  for (int f = 1; f <= 80; ++f) {
    s.run();
    shells.look(s, "tank_bullet");
    if (!shells.fresh.empty()) shots.push_back(f);
    const bool firing = (f >= 1 && f <= 7) || (f >= 72 && f <= 78);
    EXPECT_EQ(look(s, e), firing ? "sp_tank_move_fire" : "sp_tank_move") << "frame " << f;
  }
  EXPECT_EQ(shots, (std::vector<int>{1, 72}));
}

TEST(Tank, AHaltedTankStandsAndKeepsFiring) {
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "foe_tank", 200, 1);
  engine& r = s.reactor(260);
  r.y = e.y;
  target_at(s, 400, e.y);
  eng::set_number_field(e, "reload", 3);
  s.run(4);  // halted on its first step; the shot on the fourth
  EXPECT_EQ(look(s, e), "sp_tank_stand_fire");
  EXPECT_EQ(all_of(s, "tank_bullet").size(), 1u);
  s.run(7);
  EXPECT_EQ(look(s, e), "sp_tank_stand");
}

// ---- the crawler ------------------------------------------------------------------------

TEST(Crawler, LobsBackwardsOnceEveryThirtyOneFrames) {
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "crawler", 300, 1);
  target_at(s, 40, 40);
  eng::set_number_field(e, "reload", 0);
  seen_ids shells;
  std::vector<int> lobs;
  for (int f = 1; f <= 70; ++f) {
    s.run();
    shells.look(s, "bullet_crawler");
    for (eng::instance* b : shells.fresh) {
      lobs.push_back(f);
      EXPECT_DOUBLE_EQ(b->x, e.x - 10);
      EXPECT_DOUBLE_EQ(b->y, e.y - 5);
      const double v = number(*b, "vel");
      EXPECT_TRUE(v == -3 || v == -4 || v == -5 || v == -6) << v;
    }
  }
  // reload 30 after each lob, counted down to 0, and the lob on the step that finds it there.
  EXPECT_EQ(lobs, (std::vector<int>{1, 32, 63}));
}

struct shield_case {
  std::string_view shot;
  bool stopped;
};
class CrawlerShield : public ::testing::TestWithParam<shield_case> {};

TEST_P(CrawlerShield, StopsTheNamedShotsAndBracesTwelveFrames) {
  const shield_case& c = GetParam();
  enemy_stage s;
  s.floor();
  auto& e = static_cast<enemies::crawler&>(roller(s, "crawler", 200, 1));
  target_at(s, 40, 40);
  eng::set_number_field(e, "reload", 1000);
  e.hp = 100;
  auto& shot = static_cast<weapons::attack&>(s.spawn(c.shot, 200 + 39, e.y));
  shot.damage = 1;
  shot.duration = 50;
  e.image_index = 2;
  s.run();
  EXPECT_DOUBLE_EQ(e.hp, 100);  // the body lies behind the shield
  EXPECT_DOUBLE_EQ(shot.duration, c.stopped ? 0 : 50);
  EXPECT_DOUBLE_EQ(e.stato, c.stopped ? 6 : 0);
  if (!c.stopped) return;
  EXPECT_DOUBLE_EQ(e.image_index, 0.3);  // restarted, then one animation step
  const double x = e.x;
  for (int f = 1; f <= 12; ++f) {
    s.run();
    EXPECT_DOUBLE_EQ(e.x, x) << "frame " << f;
    EXPECT_EQ(look(s, e), "sp_crawler_block");
  }
  EXPECT_DOUBLE_EQ(e.stato, 0);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x + 2);
  EXPECT_EQ(look(s, e), "sp_crawler_walk");
}

INSTANTIATE_TEST_SUITE_P(Shots, CrawlerShield,
                         ::testing::Values(shield_case{"test_bullet", true}, shield_case{"test_ice", true},
                                           shield_case{"pierce_turret", true}, shield_case{"test_piercing", false},
                                           shield_case{"test_slash", false}));

TEST(CrawlerShield, StandsThirtyNinePixelsAheadAndCrushesTheTurret) {
  enemy_stage s;
  s.floor();
  enemy& e = roller(s, "crawler", 300, -1);
  const eng::handle turret = target_at(s, 300 - 2 - 39, e.y).self();  // freed once crushed
  s.run();
  const eng::handle shield_h = e.shield;
  eng::instance* shield = s.w().get(shield_h);
  ASSERT_NE(shield, nullptr);
  EXPECT_DOUBLE_EQ(shield->x, e.x - 39);
  EXPECT_DOUBLE_EQ(shield->y, e.y);
  EXPECT_EQ(s.w().get(turret), nullptr);
  e.hp = 0;
  s.spawn("turret_new", 40, 40);  // something to aim at, so it acts and dies
  s.run();
  EXPECT_EQ(s.w().get(shield_h), nullptr);
}

}  // namespace
}  // namespace game::testing
