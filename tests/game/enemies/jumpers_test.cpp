// The jumping bike and flame tank: landings from any height, the turn at a wall and the two
// frames after it, climbing onto a one-way platform, the jump, the bike's puffs and turning
// picture, the flame tank's burst.
#include <gtest/gtest.h>

#include <string_view>

#include "game/heroes/block_fake.hpp"
#include "vehicle_stage.hpp"

namespace game::testing {
namespace {

using enemies::enemy;

constexpr int kNever = 100000;  // a `jumping` count that does not run out in a test

enemy& driver(enemy_stage& s, std::string_view type, double x, int facing, double top = kFloorY) {
  enemy& e = stand(s, type, x, top);
  e.set_facing(facing);
  eng::set_number_field(e, "jumping", kNever);
  return e;
}

// ---- landings ---------------------------------------------------------------------------

struct drop_case {
  std::string_view type;
  double height;  // px between its box and the floor
};
class JumperLanding : public ::testing::TestWithParam<drop_case> {};

// The landing is tested with the speed before gravity; a fall must still never end inside the
// floor, or the floor would count as a wall and the vehicle would turn on the spot.
TEST_P(JumperLanding, LandsOnTheFloorAndDrivesOn) {
  const drop_case& c = GetParam();
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, c.type, 60, 1);
  e.y -= c.height;
  // It creeps down whole pixels until the floor lies 1 px below, so it rests less than 1 px
  // above it.
  int landed = -1;
  double rest = 0;
  for (int f = 0; f < 60; ++f) {
    const double x = e.x;
    s.run();
    ASSERT_LE(e.bbox().b, kFloorY) << "frame " << f << ": inside the floor";
    ASSERT_EQ(e.facing(), 1) << "frame " << f << ": turned on the spot";
    if (landed < 0 && e.vsp == 0 && e.bbox().b > kFloorY - 1) {
      landed = f;
      rest = e.bbox().b;
    }
    if (landed >= 0 && f > landed) {
      EXPECT_DOUBLE_EQ(e.bbox().b, rest) << "frame " << f;
      EXPECT_EQ(e.grounded, 1) << "frame " << f;
      EXPECT_DOUBLE_EQ(e.x, x + static_cast<double>(e.walksp)) << "frame " << f;
    }
  }
  EXPECT_GE(landed, 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, JumperLanding, ::testing::ValuesIn([] {
                           std::vector<drop_case> v;
                           for (std::string_view t : {"foe_bike", "btank"})
                             for (double h : {0.0, 0.5, 1.0, 3.0, 7.0, 12.0, 19.0, 26.0, 33.0, 47.0, 64.0, 81.0, 100.0, 133.0, 170.0})
                               v.push_back({t, h});
                           return v;
                         }()));

// ---- walls ------------------------------------------------------------------------------

TEST(JumperWall, CreepsToTheWallTurnsAndIgnoresWallsForTwoFrames) {
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, "foe_bike", 200, 1);
  const double right = e.bbox().r;
  // A wall 7 px ahead and one 2 px behind: the turn faces it straight into the second.
  s.block(right + 7, kFloorY - 60, 16, 60);
  const double back = e.bbox().l - 2;
  s.block(back - 16, kFloorY - 60, 16, 60);
  s.run();  // 5 px on: 2 px short of the wall
  EXPECT_DOUBLE_EQ(e.bbox().r, right + 5);
  EXPECT_EQ(number(e, "wait_turn"), 0);
  s.run();  // the next 5 px would enter it: it creeps up to it, turns, stands this frame
  EXPECT_DOUBLE_EQ(e.bbox().r, right + 7);
  EXPECT_EQ(e.facing(), -1);
  EXPECT_EQ(number(e, "wait_turn"), 2);
  for (int left : {1, 0}) {  // two frames without a wall test: it drives into the back wall
    const double x = e.x;
    s.run();
    EXPECT_EQ(number(e, "wait_turn"), left);
    EXPECT_EQ(e.facing(), -1);
    EXPECT_DOUBLE_EQ(e.x, x - 5);
  }
  s.run();  // walls count again
  EXPECT_EQ(e.facing(), 1);
  EXPECT_EQ(number(e, "wait_turn"), 2);
}

struct climb_case {
  double vsp;
  double rise;
};
class JumperClimb : public ::testing::TestWithParam<climb_case> {};

TEST_P(JumperClimb, ClimbsFourPixelsAFrameOntoAPlatformUnlessFalling) {
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, "foe_bike", 200, 1);
  // A plank whose near end lies 3 px ahead, its top 10 px above the floor.
  auto& p = s.spawn<heroes::block_fake>(e.bbox().r + 3, kFloorY - 10);
  const eng::sprite_meta& m = s.w().sprites()[static_cast<std::size_t>(p.sprite_index)];
  p.image_xscale = 100.0 / m.w;
  p.image_yscale = 8.0 / m.h;
  e.vsp = GetParam().vsp;
  const double y = e.y;
  s.run();
  EXPECT_NEAR(y - e.y, GetParam().rise, 1e-9);
}

// The plank is still ahead of its box after the climb, so it is airborne and gravity pulls
// (1.2); a falling bike does not climb and lands on the floor again.
INSTANTIATE_TEST_SUITE_P(Speeds, JumperClimb,
                         ::testing::Values(climb_case{0, 4 - 1.2}, climb_case{-3, 4 + 3 - 1.2}, climb_case{0.5, 0}));

// ---- jumps ------------------------------------------------------------------------------

struct jump_case {
  std::string_view type;
  double vsp;
};
class JumperJump : public ::testing::TestWithParam<jump_case> {};

TEST_P(JumperJump, JumpsWhenItsCountRunsOutOnTheGroundAndDrawsTheNext) {
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, GetParam().type, 200, 1);
  eng::set_number_field(e, "jumping", 1);
  const double y = e.y;
  s.run();  // counts down to 0
  EXPECT_DOUBLE_EQ(e.y, y);
  EXPECT_EQ(number(e, "jumping"), 0);
  s.run();
  EXPECT_DOUBLE_EQ(e.vsp, GetParam().vsp);
  EXPECT_DOUBLE_EQ(e.y, y + GetParam().vsp);
  EXPECT_GE(number(e, "jumping"), 90);
  EXPECT_LE(number(e, "jumping"), 180);
  s.run();  // airborne: gravity
  EXPECT_DOUBLE_EQ(e.vsp, GetParam().vsp + static_cast<double>(e.grav));
}

INSTANTIATE_TEST_SUITE_P(Types, JumperJump, ::testing::Values(jump_case{"foe_bike", -14}, jump_case{"btank", -15}));

TEST(Jumper, DrivesWithoutAHero) {
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, "btank", 200, -1);
  s.run();
  EXPECT_DOUBLE_EQ(e.x, 197);
}

// ---- the bike's looks -------------------------------------------------------------------

TEST(Bike, PuffsOnAboutHalfItsFramesBehindAndAboveItself) {
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, "foe_bike", 40, 1);
  seen_ids puffs;
  int made = 0;
  for (int f = 0; f < 60; ++f) {
    s.run();
    puffs.look(s, "smoky_fx_2");
    for (eng::instance* p : puffs.fresh) {
      ++made;
      EXPECT_DOUBLE_EQ(p->x, e.x - 5 - 9);  // from where it stood before this frame's move
      EXPECT_DOUBLE_EQ(p->y, e.y - 9);
    }
  }
  EXPECT_GT(made, 18);
  EXPECT_LT(made, 42);
}

TEST(Bike, LeansIntoTheTurnWhileAWallIsThreeStepsAhead) {
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, "foe_bike", 100, 1);
  s.block(e.bbox().r + 30, kFloorY - 60, 16, 60);
  std::vector<std::string_view> looks;
  for (int f = 0; f < 5; ++f) {
    s.run();
    looks.push_back(s.w().sprites()[static_cast<std::size_t>(e.sprite_index)].name);
  }
  // 25, 20, 15, 10 and 5 px to go: the three steps ahead reach into the wall from 10 on.
  EXPECT_EQ(looks, (std::vector<std::string_view>{"sp_bike_run", "sp_bike_run", "sp_bike_run", "sp_bike_turn",
                                                   "sp_bike_turn"}));
}

TEST(Puff, SwellsRisesAndFadesOverFifteenSteps) {
  enemy_stage s;
  eng::instance& p = s.spawn("smoky_fx_2", 100, 100);
  const eng::handle puff = p.self();  // the world frees it when it ends
  for (int f = 1; f <= 15; ++f) {
    s.run();
    ASSERT_NE(s.w().get(puff), nullptr) << "step " << f;
    EXPECT_NEAR(p.image_xscale, 1 + 0.12 * f, 1e-9);
    EXPECT_NEAR(p.image_yscale, 1 + 0.12 * f, 1e-9);
    EXPECT_NEAR(p.y, 100 - 1.7 * f, 1e-9);
    const int faded = std::max(0, f - 10);  // from the step that finds `clear` at 5
    EXPECT_NEAR(p.image_alpha, 1 - 0.15 * faded, 1e-9) << "step " << f;
  }
  s.run();
  EXPECT_EQ(s.w().get(puff), nullptr);
}

// ---- the flame tank's burst -------------------------------------------------------------

TEST(FlameTank, BreathesThirteenFlamesInTwentyFiveFramesThenRests) {
  enemy_stage s;
  s.floor();
  enemy& e = driver(s, "btank", 200, -1);
  s.block(0, kFloorY - 60, 16, 60);  // far behind it
  eng::set_number_field(e, "flame_cnt", 25);
  seen_ids flames;
  std::vector<int> breathed;
  for (int f = 1; f <= 40; ++f) {
    s.run();
    flames.look(s, "flame_enm");
    const std::string_view look = s.w().sprites()[static_cast<std::size_t>(e.sprite_index)].name;
    EXPECT_EQ(look, f <= 25 ? "sp_btank_attack" : "sp_btank_move") << "frame " << f;
    for (eng::instance* fl : flames.fresh) {
      breathed.push_back(f);
      EXPECT_DOUBLE_EQ(fl->x, e.x - 20);
      EXPECT_EQ(handle_of(*fl, "ref"), e.self());
    }
  }
  std::vector<int> want;
  for (int f = 1; f <= 25; f += 2) want.push_back(f);
  EXPECT_EQ(breathed, want);
  EXPECT_GE(number(e, "flame_cnt"), 2 * 30 - 14);  // redrawn on frame 26, 14 counts ago
  EXPECT_LE(number(e, "flame_cnt"), 3 * 30 - 14);
}

}  // namespace
}  // namespace game::testing
