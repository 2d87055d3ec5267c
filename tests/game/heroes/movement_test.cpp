// Walking, jumping and the solid blocks: the frame-exact jump, flush stops at walls, the gap under
// a ceiling, the key priority and the speed-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/registry.hpp"
#include "engine/input.hpp"
#include "fixture.hpp"
#include "game/heroes/after_image.hpp"

namespace game {
namespace {

using heroes::Block;
using testing::hero_stage;
using testing::kFloorTop;
using testing::standing_y;

// y moved by each frame from the press on: nothing in the frame of the press (the jump speed is
// set after the move), then two frames of 12 (the next frame still counts as grounded, so no
// gravity yet), then 1.1 less each frame.
const std::vector<double> kJumpRise = {0, -12, -12, -10.9, -9.8, -8.7, -7.6, -6.5};

TEST(Jump, RisesZeroThenTwelveTwiceThenSlowsByGravity) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.run();  // settle: grounded, standing
  ASSERT_EQ(h.grounded, 1);
  s.gs().KEY_JUMP = 1;  // a one-frame press, read in the next step
  for (std::size_t f = 0; f < kJumpRise.size(); ++f) {
    const double before = h.y;
    s.run();
    s.gs().KEY_JUMP = 0;
    EXPECT_NEAR(h.y - before, kJumpRise[f], 1e-9) << "frame " << f;
  }
}

// Through the real input sampler the press is sampled after the hero's step, so the hero acts on
// it one frame later.
TEST(Jump, ThroughTheSamplerTheHeroActsOneFrameAfterTheKeyGoesDown) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.w().create(s.w().types().find("Draw_buttons"), 0, 0);
  s.run();
  const double start = h.y;
  const eng::input_event down{eng::input_event::kind::key_down, eng::key::x};
  const eng::input_event up{eng::input_event::kind::key_up, eng::key::x};
  s.w().run_frame(std::vector{down});
  EXPECT_EQ(h.y, start);
  s.w().run_frame(std::vector{up});
  EXPECT_EQ(h.y, start);  // the press is read now: the jump speed is set after the move
  s.run();
  EXPECT_NEAR(h.y - start, -12, 1e-9);
}

TEST(Jump, LandsBackOnTheFloor) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.run();
  s.gs().KEY_JUMP = 1;
  s.run();
  s.gs().KEY_JUMP = 0;
  s.run(40);
  EXPECT_TRUE(testing::stands_on(h, kFloorTop));
  EXPECT_EQ(h.vsp, 0);
}

struct wall_case {
  const char* name;
  int key_right, key_left;
  double wall_x;      // left edge of a 16 px wide wall
  double flush_x;     // where the hero must stop
};

class WallStop : public ::testing::TestWithParam<wall_case> {};

// Gaps that are no multiple of the walking speed, so the last stretch is walked pixel by pixel.
TEST_P(WallStop, WalkingIntoAWallStopsFlushAgainstIt) {
  const wall_case& c = GetParam();
  hero_stage s;
  s.floor();
  s.ground<Block>(c.wall_x, 100, 16, kFloorTop - 100);
  auto& h = s.hero(200, standing_y(kFloorTop));
  s.gs().KEY_RIGHT = c.key_right;
  s.gs().KEY_LEFT = c.key_left;
  s.run(30);
  EXPECT_EQ(h.x, c.flush_x);
  EXPECT_EQ(h.hsp, 0);
  EXPECT_EQ(h.y, standing_y(kFloorTop));
}

INSTANTIATE_TEST_SUITE_P(Walls, WallStop,
                         ::testing::Values(wall_case{"right", 1, 0, 237, 237 - testing::kHalfWidth},
                                           wall_case{"left", 0, 1, 147, 147 + 16 + testing::kHalfWidth}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Ceiling, AJumpIntoACeilingStopsOnePixelBelowIt) {
  hero_stage s;
  s.floor();
  constexpr double ceiling_bottom = 180;  // 60 px above the floor: the hero's box is 40 tall
  s.ground<Block>(0, 150, testing::kStageW, ceiling_bottom - 150);
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.run();
  s.gs().KEY_JUMP = 1;
  s.run();
  s.gs().KEY_JUMP = 0;
  double highest = h.y;
  for (int f = 0; f < 10; ++f) {
    s.run();
    highest = std::min(highest, h.y);
  }
  EXPECT_EQ(highest - testing::kHead, ceiling_bottom + 1);
}

TEST(Keys, HoldingRightAndLeftWalksRight) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  h.set_facing(-1);
  s.gs().KEY_RIGHT = 1;
  s.gs().KEY_LEFT = 1;
  s.run(3);
  EXPECT_EQ(h.x, 112);
  EXPECT_EQ(h.facing(), 1);
}

TEST(Keys, DownDucksAndStopsTheHero) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  s.gs().KEY_RIGHT = 1;
  s.gs().KEY_DOWN = 1;
  s.run(3);
  EXPECT_EQ(h.x, 100);
  EXPECT_EQ(h.sprite_index, art::pic("sp_elita_duck"));
}

TEST(SpeedUp, WalksSixAndLeavesAnAfterImageWhileItLasts) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, standing_y(kFloorTop));
  h.speed_up = 2;
  s.gs().KEY_RIGHT = 1;
  s.run(3);
  EXPECT_EQ(h.x, 100 + 6 + 6 + 4);
  EXPECT_EQ(h.speed_up, 0);
  EXPECT_EQ(s.w().count(eng::of<heroes::particle_shadow>()), 2);
}

struct leave_case {
  const char* name;
  double room_w;  // the view is 480 wide from x 0
  double x, y;
  bool keys_cleared;
};

class LeavingTheView : public ::testing::TestWithParam<leave_case> {};

// Out of the view high above the area or at its side edges the sideways keys are dropped for
// the next frame; inside the view nothing happens.
TEST_P(LeavingTheView, ClearsTheSidewaysKeysAboveTheAreaOrAtItsEdges) {
  const leave_case& c = GetParam();
  hero_stage s;
  s.w().set_room_size(c.room_w, testing::kStageH);
  s.w().view().speed_x = s.w().view().speed_y = 0;  // keep the view where it is
  s.hero(c.x, c.y);
  s.gs().KEY_RIGHT = 1;
  s.gs().KEY_LEFT = 1;
  s.run();
  EXPECT_EQ(s.gs().KEY_RIGHT, c.keys_cleared ? 0 : 1);
  EXPECT_EQ(s.gs().KEY_LEFT, c.keys_cleared ? 0 : 1);
  EXPECT_EQ(s.gs().health, 24);
}

INSTANTIATE_TEST_SUITE_P(Places, LeavingTheView,
                         ::testing::Values(leave_case{"high_above", 480, 100, -40, true},
                                           leave_case{"just_above_the_view", 480, 100, -25, false},
                                           leave_case{"right_edge", 960, 955, 100, true},
                                           leave_case{"off_view_not_at_an_edge", 960, 900, 100, false},
                                           leave_case{"in_view", 480, 100, 100, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace game
