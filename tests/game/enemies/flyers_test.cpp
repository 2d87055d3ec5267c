// The heavy drone's landing and rest, the ball drone's bounce and platform walls, the shell
// drone's hover, shell cycle and armour, the seekers' homing and burst.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "game/heroes/block_fake.hpp"
#include "vehicle_stage.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

// Looks up the name of the picture an instance shows now, through its sprite_index. The index goes
// unchecked into the world's sprite table, so the instance must have a real sprite.
std::string_view look(enemy_stage& s, const eng::instance& i) {
  return s.w().sprites()[static_cast<std::size_t>(i.sprite_index)].name;
}

// A one-way platform of w × h pixels. The type is not sized through its spawn, so the sprite is
// stretched: each scale is the wanted size over the sprite's own size.
heroes::block_fake& plank(enemy_stage& s, double x, double y, double w, double h) {
  auto& p = s.spawn<heroes::block_fake>(x, y);
  const eng::sprite_meta& m = s.w().sprites()[static_cast<std::size_t>(p.sprite_index)];
  p.image_xscale = w / m.w;
  p.image_yscale = h / m.h;
  return p;
}

// ---- heavy drone ------------------------------------------------------------------------

TEST(HeavyDrone, ALandingSendsTwoWavesAndHoldsItThirtyFrames) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = stand(s, "big_drone", 300);
  e.direct = 1;
  // Lifted 40 px so that it has to fall first; the landing must then come later than frame 1.
  e.y -= 40;
  int landing = -1;
  // Stops at the first frame that shows waves. If none come within 20 frames, landing stays -1 and
  // the assertion after the loop fails.
  for (int f = 1; f <= 20 && landing < 0; ++f) {
    s.run();
    const std::vector<eng::instance*> waves = all_of(s, "wave");
    if (waves.empty()) {
      // explode stays 1 while the drone is in the air and drops to 0 with the landing that sends
      // the waves.
      EXPECT_EQ(number(e, "explode"), 1) << "frame " << f;
      continue;
    }
    landing = f;
    ASSERT_EQ(waves.size(), 2u);
    std::vector<double> vel;
    for (eng::instance* w : waves) {
      EXPECT_DOUBLE_EQ(w->x, e.x);
      EXPECT_DOUBLE_EQ(w->y, e.y - 5);
      vel.push_back(number(*w, "vel"));
    }
    EXPECT_EQ(vel, (std::vector<double>{6, -6}));
    EXPECT_EQ(number(e, "explode"), 0);
  }
  ASSERT_GT(landing, 1);
  const double x = e.x;
  int held = 1;  // the landing step itself
  // Each further frame with x unchanged adds one, so 30 is the landing frame plus 29 more. The
  // frame that moves ends the loop uncounted, and the cap of 60 ends it if the drone never walks.
  while (e.x == x && held < 60) {
    s.run();
    if (e.x == x) ++held;
  }
  EXPECT_EQ(held, 30);
  EXPECT_DOUBLE_EQ(e.x, x + 2.5);
}

TEST(HeavyDrone, SendsNoWavesWhileOneIsOutButStillRests) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  eng::instance& out = s.spawn("wave", 100, 0);  // one still out, on the floor far off
  // The wave was created at y 0, so the bottom of its box is also the distance from its origin to
  // that edge; subtracting it from the floor's top sets the wave exactly on the floor.
  out.y = kFloorY - out.bbox().b;
  enemy& e = stand(s, "big_drone", 300);
  e.y -= 2;
  s.run(4);
  ASSERT_TRUE(out.alive());
  // The one wave is the one put there by hand: the landing added none.
  EXPECT_EQ(all_of(s, "wave").size(), 1u);
  EXPECT_EQ(number(e, "explode"), 0);  // it has landed...
  EXPECT_GT(number(e, "waitexp"), 0);  // ...and rests
}

// ---- ball drone -------------------------------------------------------------------------

TEST(BallDrone, BouncesOnEveryLandingAndIsABallInTheAir) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  // Walls at both ends keep the drone over the floor for the whole 90 frames.
  s.block(0, 0, 16, kFloorY);
  s.block(464, 0, 16, kFloorY);
  enemy& e = stand(s, "foe_balldrone", 300);
  e.y -= 30;
  int bounces = 0;
  for (int f = 0; f < 90; ++f) {
    s.run();
    ASSERT_LE(e.bbox().b, kFloorY) << "frame " << f << " vsp " << e.vsp << " y " << e.y;
    // On a landing frame grounded is set while vsp already holds the next bounce, a whole number
    // from -12 to -8 (negative is upward). So each grounded frame counts as one bounce.
    if (e.grounded) {
      ++bounces;
      EXPECT_GE(e.vsp, -12);
      EXPECT_LE(e.vsp, -8);
      EXPECT_EQ(e.vsp, std::round(static_cast<double>(e.vsp)));
    } else {
      EXPECT_EQ(look(s, e), "sp_balldrone_ball") << "frame " << f;
    }
  }
  EXPECT_GE(bounces, 3);
}

struct plank_case {
  std::string_view type;
  bool turns;
};
class PlankWall : public ::testing::TestWithParam<plank_case> {};

TEST_P(PlankWall, OnlyTheBallDroneTakesAOneWayPlankForAWall) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = stand(s, GetParam().type, 300);
  e.direct = 1;
  // The plank starts 2 px beyond the drone's right side, less than its 3 px step, so the very
  // first step would run into it.
  plank(s, e.bbox().r + 2, e.y - 4, 60, 8);
  const double x = e.x;
  s.run();
  EXPECT_EQ(e.direct, GetParam().turns ? -1 : 1);
  // Turning uses up the frame: the ball drone keeps its x, while the plain drone walks its 3 px
  // straight through the plank.
  EXPECT_DOUBLE_EQ(e.x, GetParam().turns ? x : x + 3);
}

INSTANTIATE_TEST_SUITE_P(Types, PlankWall,
                         ::testing::Values(plank_case{"foe_balldrone", true}, plank_case{"foe_drone", false}));

// ---- shell drone ------------------------------------------------------------------------

TEST(ShellDrone, HoversFifteenPixelsAboveTheGround) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = stand(s, "shell_seeker", 300);
  e.y -= 60;
  s.run(60);
  const double gap = kFloorY - e.bbox().b;
  EXPECT_GE(gap, 15);
  EXPECT_LT(gap, 17);
}

TEST(ShellDrone, ClosesOpensAndFliesFrameByFrame) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = stand(s, "shell_seeker", 240, kFloorY, 15.5);
  // Shortens the wait before closing: two frames take shell from 2 to 0, and the third finds 0 and
  // starts to close.
  eng::set_number_field(e, "shell", 2);
  s.run(2);  // 2, 1: counting down while it flies
  // stato goes round in a ring: 0 flying, 1 closing, 2 closed, 3 opening, then 0 again.
  EXPECT_EQ(number(e, "stato"), 0);
  EXPECT_EQ(number(e, "shell"), 0);
  s.run();  // finds it at 0
  EXPECT_EQ(number(e, "stato"), 1);
  EXPECT_EQ(look(s, e), "sp_shell_close");
  EXPECT_DOUBLE_EQ(e.image_index, 0.5);
  const double x = e.x;
  // Starts at 1 for the frame that began the closing, and also counts the frame that leaves stato
  // 1. The drone must hang still throughout.
  int closing = 1;
  while (number(e, "stato") == 1 && closing < 40) {
    s.run();
    ++closing;
    EXPECT_DOUBLE_EQ(e.x, x);
  }
  EXPECT_EQ(closing, 12);  // six pictures at half a picture per frame
  EXPECT_EQ(look(s, e), "sp_shell_closed");
  // Once closed, shell is loaded anew with the frames to stay shut, somewhere from 38 to 52, so
  // only the bounds can be checked.
  EXPECT_GE(number(e, "shell"), 38);
  EXPECT_LE(number(e, "shell"), 52);
  // Cuts the closed wait short: the first frame counts 1 down to 0, the second finds 0 and begins
  // to open.
  eng::set_number_field(e, "shell", 1);
  s.run(2);
  EXPECT_EQ(number(e, "stato"), 3);
  EXPECT_EQ(look(s, e), "sp_shell_open");
  // Opening takes 12 frames like closing, and the run before this one already played the first of
  // them.
  s.run(11);
  EXPECT_EQ(number(e, "stato"), 0);
  EXPECT_EQ(look(s, e), "sp_shell_fly");
  EXPECT_GE(number(e, "shell"), 50);
  EXPECT_LE(number(e, "shell"), 70);
  // The frame that returns to flight does not move the drone yet; its first 2.5 px come in the
  // next one.
  EXPECT_DOUBLE_EQ(e.x, x);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, x + 2.5 * e.direct);
}

struct armour_case {
  std::string_view shot;
  bool spent;
};
class ShellArmour : public ::testing::TestWithParam<armour_case> {};

TEST_P(ShellArmour, ClosedItSpendsOrLetsPassEveryAttackUnhurtAndLightsItsShield) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = stand(s, "shell_seeker", 240, kFloorY, 15.5);
  e.hp = 10;
  // With shell at 0 the first frame starts the closing, the twelfth ends it, and the thirteenth is
  // spent closed.
  eng::set_number_field(e, "shell", 0);
  s.run(13);  // closing
  ASSERT_EQ(number(e, "stato"), 2);
  // A long wait keeps the shell shut through the hit and the seven glow frames that follow.
  eng::set_number_field(e, "shell", 100);
  auto& shot = static_cast<weapons::attack&>(s.spawn(GetParam().shot, e.x, e.y));
  shot.damage = 1;
  shot.duration = 50;
  const eng::handle shot_h = shot.self();  // a spent shot is freed with the frame
  s.run();
  EXPECT_DOUBLE_EQ(e.hp, 10);
  // A freed shot gives null here and counts as duration 0, the same as one spent but still
  // present. A shot let through keeps its 50.
  auto* left = static_cast<weapons::attack*>(s.w().get(shot_h));
  EXPECT_DOUBLE_EQ(left ? double(left->duration) : 0.0, GetParam().spent ? 0 : 50);
  EXPECT_EQ(number(e, "barrier"), 8);
  // A piercing shot would go on touching the drone; it is removed so that barrier can run down
  // from 8 undisturbed.
  if (left) left->destroy();
  // The shield shows frame `barrier` on both sides, the left one mirrored, at 70 %.
  const eng::sprite_id glow = art::pic("sp_shell_barrier");
  for (int b = 7; b >= 1; --b) {
    s.run();
    EXPECT_EQ(number(e, "barrier"), b);
    std::vector<eng::draw_cmd> shields;
    for (const eng::draw_cmd& c : s.w().draws().cmds())
      if (c.sprite == glow) shields.push_back(c);
    // Must hold before shields[0] and shields[1] are read below.
    ASSERT_EQ(shields.size(), 2u);
    EXPECT_EQ(shields[0].frame, b);
    EXPECT_FLOAT_EQ(shields[0].x, static_cast<float>(e.x + 14));
    EXPECT_FLOAT_EQ(shields[1].x, static_cast<float>(e.x - 14));
    EXPECT_FLOAT_EQ(shields[1].xscale, -1);
    EXPECT_FLOAT_EQ(shields[0].alpha, 0.7f);
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, ShellArmour,
                         ::testing::Values(armour_case{"test_bullet", true}, armour_case{"test_ice", true},
                                           armour_case{"test_slash", true}, armour_case{"test_piercing", false}));

// The same touch with the shell open: the hit costs its 1 point and barrier stays dark.
TEST(ShellArmour, OpenItIsHurtAsUsual) {
  enemy_stage s;
  s.floor();
  s.hero(40);
  enemy& e = stand(s, "shell_seeker", 240, kFloorY, 15.5);
  e.hp = 10;
  s.shot<test_piercing>(e.x, e.y, 1, 50);
  s.run();
  EXPECT_DOUBLE_EQ(e.hp, 9);
  EXPECT_EQ(number(e, "barrier"), 0);
}

// ---- seekers ----------------------------------------------------------------------------

struct homing_case {
  double dx, dy;  // the goal relative to the seeker
  double mx, my;  // its move in one frame
};
class SeekerHoming : public ::testing::TestWithParam<homing_case> {};

TEST_P(SeekerHoming, MovesOnEachAxisWhereTheGoalIsMoreThanFivePixelsAway) {
  const homing_case& c = GetParam();
  enemy_stage s;
  enemy& e = static_cast<enemy&>(s.spawn("foe_seeker", 200, 150));
  // With no hero on the stage, the turret is the only goal.
  s.spawn("turret_new", 200 + c.dx, 150 + c.dy);
  s.run();
  EXPECT_NEAR(e.x, 200 + c.mx, 1e-9);
  EXPECT_NEAR(e.y, 150 + c.my, 1e-9);
}

// The limit is strict: an offset of 5 leaves that axis still, 5.5 moves it. Each axis moves its
// full 1.2 by itself, so a diagonal flight is faster than a straight one.
INSTANTIATE_TEST_SUITE_P(Offsets, SeekerHoming,
                         ::testing::Values(homing_case{100, 100, 1.2, 1.2}, homing_case{-100, 3, -1.2, 0},
                                           homing_case{5, -80, 0, -1.2}, homing_case{5.5, -100, 1.2, -1.2},
                                           homing_case{-5, 100, 0, 1.2}));

TEST(Seeker, GoesForTheTurretBeforeTheHeroAndHangsWithNeither) {
  enemy_stage s;
  s.floor();
  enemy& e = static_cast<enemy&>(s.spawn("foe_seekerB", 200, 100));
  s.run();
  EXPECT_DOUBLE_EQ(e.x, 200);
  EXPECT_DOUBLE_EQ(e.y, 100);
  // The two goals lie in opposite directions, so the move tells which was chosen: the hero would
  // give (198.8, 101.2), the turret gives (201.2, 98.8).
  s.hero(100);  // left and below
  s.spawn("turret_new", 300, 40);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, 201.2);
  EXPECT_DOUBLE_EQ(e.y, 98.8);
  EXPECT_EQ(e.shielded, 0);  // no spawn blink
  EXPECT_TRUE(e.visible);
}

struct burst_case {
  std::string_view type;
  double health;  // shared health after the touch
  std::string_view left;  // what it leaves
};
class SeekerBurst : public ::testing::TestWithParam<burst_case> {};

TEST_P(SeekerBurst, BurstsOnTouchingTheHeroForItsScore) {
  const burst_case& c = GetParam();
  enemy_stage s;
  s.floor();
  heroes::Hero_elita& h = s.hero(200);
  // Put right on the hero's origin, so the touch falls in the first frame.
  s.spawn(c.type, 200, h.y);
  s.run();
  EXPECT_EQ(s.count(c.type), 0);
  EXPECT_EQ(s.count(c.left), 1);
  EXPECT_DOUBLE_EQ(s.gs().health, c.health);
  EXPECT_DOUBLE_EQ(s.gs().score, 10);
  EXPECT_FALSE(s.started("enemy_die01"));
  s.run(20);  // the burst it left finds the hero reeling from the touch
  EXPECT_DOUBLE_EQ(s.gs().health, c.health);
}

// The stage starts at 24 health, so the touch leaves 21 for foe_seekerB and 23 for foe_seeker.
INSTANTIATE_TEST_SUITE_P(Types, SeekerBurst,
                         ::testing::Values(burst_case{"foe_seekerB", 24 - 3, "mini_exp_dmg"},
                                           burst_case{"foe_seeker", 24 - 1, "exp_dmg_all"}));

TEST(SeekerBurst, BurstsOnTheTurretWhichItsHitboxHurts) {
  enemy_stage s;
  s.floor();
  eng::instance& t = s.spawn("turret_new", 200, 100);
  s.spawn("foe_seekerB", 200, 100);
  s.run();
  EXPECT_EQ(s.count("foe_seekerB"), 0);
  // The turret pays from its own hp, and by the same 3 that foe_seekerB takes from a hero.
  EXPECT_DOUBLE_EQ(number(t, "hp"), 20 - 3);
  EXPECT_EQ(number(t, "hit"), 5);
}

}  // namespace
}  // namespace game::testing
