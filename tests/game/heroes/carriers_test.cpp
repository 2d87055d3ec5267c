// Conveyors, lifts steered by arrow markers, and platforms that give way under the hero.
#include <gtest/gtest.h>

#include <string>

#include "fixture.hpp"
#include "game/heroes/falling_platform.hpp"
#include "game/heroes/follower.hpp"

namespace game {
namespace {

using testing::hero_stage;
using testing::kFloorTop;
using testing::standing_y;

// A floor and a conveyor strip laid over its surface, from a map as a layout would place them.
std::string conveyor_map(const std::string& belt) {
  return R"({"width": 30, "height": 20, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "objectgroup", "objects": [
      {"id": 1, "type": "Block", "x": 0, "y": 240, "width": 480, "height": 80},
      {"id": 2, "type": ")" + belt + R"(", "x": 64, "y": 232, "width": 160, "height": 8}
    ]}]})";
}

struct belt_case {
  const char* belt;
  double per_frame;
};

class Conveyor : public ::testing::TestWithParam<belt_case> {};

TEST_P(Conveyor, CarriesAGroundedHeroOnePixelAFrame) {
  const belt_case& c = GetParam();
  hero_stage s;
  s.load_map(conveyor_map(c.belt));
  auto& h = s.hero(140, standing_y(kFloorTop));
  s.run();
  const double start = h.x;
  s.run(10);
  EXPECT_EQ(h.x - start, 10 * c.per_frame);
  EXPECT_EQ(h.y, standing_y(kFloorTop));
}

TEST_P(Conveyor, LeavesAHeroInTheAirAlone) {
  const belt_case& c = GetParam();
  hero_stage s;
  s.load_map(conveyor_map(c.belt));
  auto& h = s.hero(140, standing_y(kFloorTop) - 4);  // falling onto the belt: touches it, not grounded
  s.run();
  EXPECT_EQ(h.x, 140);
}

// A belt that runs into a wall stops carrying the hero at the wall instead of into it.
TEST_P(Conveyor, NeverCarriesTheHeroIntoAWall) {
  const belt_case& c = GetParam();
  hero_stage s;
  s.load_map(R"({"width": 30, "height": 20, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "objectgroup", "objects": [
      {"id": 1, "type": "Block", "x": 0, "y": 240, "width": 480, "height": 80},
      {"id": 2, "type": ")" + std::string(c.belt) + R"(", "x": 64, "y": 232, "width": 160, "height": 8},
      {"id": 3, "type": "Block", "x": 48, "y": 160, "width": 16, "height": 80},
      {"id": 4, "type": "Block", "x": 224, "y": 160, "width": 16, "height": 80}
    ]}]})");
  auto& h = s.hero(c.per_frame > 0 ? 210 : 78, standing_y(kFloorTop));
  s.run(20);
  const eng::box b = h.bbox();
  EXPECT_GE(b.l, 64) << "inside the left wall";
  EXPECT_LE(b.r, 224) << "inside the right wall";
  EXPECT_EQ(c.per_frame > 0 ? b.r : b.l, c.per_frame > 0 ? 224 : 64) << "carried up to the wall";
}

INSTANTIATE_TEST_SUITE_P(Belts, Conveyor,
                         ::testing::Values(belt_case{"follow_line_right", 1}, belt_case{"follow_line_left", -1}),
                         [](const auto& i) { return std::string(i.param.belt); });

struct lift_case {
  const char* arrow;
  double dx, dy;  // per frame
};

class Lift : public ::testing::TestWithParam<lift_case> {};

// The lift starts on an arrow marker that sets its course; the hero stands on its deck.
TEST_P(Lift, CarriesTheHeroStandingOnIt) {
  const lift_case& c = GetParam();
  hero_stage s;
  constexpr double deck_x = 200, deck_y = 160;
  const int arrow = s.w().types().find(c.arrow);
  ASSERT_GE(arrow, 0);
  s.w().create(arrow, deck_x, deck_y);
  auto& lift = s.spawn<heroes::follower>(deck_x, deck_y);
  auto& h = s.hero(deck_x + 24, standing_y(deck_y));
  constexpr int frames = 12;
  s.run(frames);
  EXPECT_EQ(lift.movx, c.dx);
  EXPECT_EQ(lift.movy, c.dy);
  EXPECT_EQ(lift.x, deck_x + frames * c.dx);
  EXPECT_EQ(lift.y, deck_y + frames * c.dy);
  EXPECT_EQ(h.x, deck_x + 24 + frames * c.dx);
  EXPECT_EQ(h.y, standing_y(lift.y));
  EXPECT_EQ(h.grounded, 1);
}

INSTANTIATE_TEST_SUITE_P(Arrows, Lift,
                         ::testing::Values(lift_case{"arw_right", 1, 0}, lift_case{"arw_left", -1, 0},
                                           lift_case{"arw_up", 0, -1}, lift_case{"arw_down", 0, 1},
                                           lift_case{"arw_rg_up", 1, -1}),
                         [](const auto& i) { return std::string(i.param.arrow); });

TEST(Lift, AnArrowOnTheWayTurnsIt) {
  hero_stage s;
  auto& lift = s.spawn<heroes::follower>(100, 100);
  lift.movx = 1;
  s.w().create(s.w().types().find("arw_down"), 110, 100);
  s.run(7);
  EXPECT_EQ(lift.movx, 1);
  s.run();  // the probe at the lift's top-left reaches the marker: 100 + 7 + 4 > 110
  EXPECT_EQ(lift.movx, 0);
  EXPECT_EQ(lift.movy, 1);
}

TEST(Lift, NoSidewaysRideIntoAWall) {
  hero_stage s;
  s.ground<heroes::Block>(252, 0, 16, 160);
  auto& lift = s.spawn<heroes::follower>(200, 160);
  lift.movx = 1;
  auto& h = s.hero(220, standing_y(160));
  s.run(10);
  // Carried while its box moved 16 px further would still be clear of the wall.
  EXPECT_EQ(h.x, 252 - testing::kHalfWidth - 15);
}

TEST(FallingPlatform, GivesWayOnceTheHeroStandsOnIt) {
  hero_stage s;
  constexpr double low_floor = 300;
  s.ground<heroes::Block>(0, low_floor, testing::kStageW, testing::kStageH - low_floor);
  auto& p = s.spawn<heroes::falling_platform>(200, 160);
  const eng::handle trigger = p.trigger, top = p.top;
  auto& h = s.hero(224, standing_y(160));
  s.run();
  EXPECT_EQ(p.fall, 1);
  EXPECT_EQ(s.w().get(trigger), nullptr);  // it nudges once and goes
  EXPECT_EQ(p.y, 160);                     // first it shakes
  s.run(14);
  EXPECT_EQ(p.y, 160);
  EXPECT_EQ(h.y, standing_y(160));
  const eng::handle platform = p.self();
  s.run(30);
  EXPECT_EQ(s.w().get(platform), nullptr);  // fell through the floor and out of the area
  EXPECT_EQ(s.w().get(top), nullptr);
  EXPECT_TRUE(testing::stands_on(h, low_floor));  // the hero dropped to the ground below
}

}  // namespace
}  // namespace game
