// The floating joystick: where a touch makes one, how the drag becomes flags (with the jump past
// the reach), and that lifting the finger stops the hero at once.
#include <gtest/gtest.h>

#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/controls/stick.hpp"

namespace game {
namespace {

using testing::controls_game;

// Left of the middle line at 240, so with `right` = 1 a touch here makes a stick.
constexpr double kStartX = 150, kStartY = 150;  // play-area point of the first touch

struct press_case {
  const char* name;
  int right;
  int touch_id;
  double room_x;
  bool makes_stick;
};

// With `right` = 1 the half below x = 240 makes a stick, with `right` = 0 the half above it. The
// line itself belongs to neither, so both comparisons have to stay strict.
const press_case kPresses[] = {
    {"LeftHalfWhenRightHanded", 1, 0, 100, true},
    {"RightHalfWhenRightHanded", 1, 0, 300, false},
    {"MiddleLineIsNeitherHalfRightHanded", 1, 0, 240, false},
    {"RightHalfWhenLeftHanded", 0, 0, 300, true},
    {"LeftHalfWhenLeftHanded", 0, 0, 100, false},
    {"MiddleLineIsNeitherHalfLeftHanded", 0, 0, 240, false},
    {"AFingerIsAPointerAsMuchAsTheMouse", 1, 1, 100, true},
};

class StickPress : public ::testing::TestWithParam<press_case> {};

TEST_P(StickPress, APointerInTheMovementHalfMakesAStick) {
  const press_case& c = GetParam();
  controls_game g(0, c.right);
  g.frame({controls_game::touch_down(c.touch_id, g.device_of(c.room_x, kStartY))});
  const stick* s = g.w().first_of<stick>();
  // The negative rows end here with a null pointer; only a stick that was made has a position to
  // check.
  ASSERT_EQ(s != nullptr, c.makes_stick);
  if (s) {
    // The touch travels as float device pixels and is turned back into play-area units, so the
    // position is compared with a tolerance.
    EXPECT_NEAR(s->x, c.room_x, 1e-3);
    EXPECT_NEAR(s->y, kStartY, 1e-3);
  }
}

// The row's name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Controls, StickPress, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

struct drag_case {
  const char* name;
  double dx, dy;          // drag from the stick's centre, design pixels
  double sep_x, sep_y;    // what the stick makes of it
  int left, right, down;  // flags from a standing start
};

// Each axis is limited on its own: 120 stays, 121 becomes 130 with its sign kept, and (120, -120)
// passes unchanged although its diagonal is about 170. A flag needs more than 15, and a downward
// pull past 15 takes precedence over the sideways one, so (-60, 30) sets only down.
const drag_case kDrags[] = {
    {"UpSetsNothing", 0, -40, 0, -40, 0, 0, 0},
    {"Right", 40, 0, 40, 0, 0, 1, 0},
    {"Left", -40, 0, -40, 0, 1, 0, 0},
    {"FifteenSidewaysIsStillDead", 15, 0, 15, 0, 0, 0, 0},
    {"SixteenSidewaysCounts", 16, 0, 16, 0, 0, 1, 0},
    {"FifteenDownIsStillDead", 0, 15, 0, 15, 0, 0, 0},
    {"SixteenDownDucks", 0, 16, 0, 16, 0, 0, 1},
    {"DownAndSidewaysOnlyDucks", -60, 30, -60, 30, 0, 0, 1},
    {"AtTheReachStays", 120, -120, 120, -120, 0, 1, 0},
    {"JustPastTheReachJumpsTo130", 121, 0, 130, 0, 0, 1, 0},
    {"FarPastTheReachIs130", 300, 0, 130, 0, 0, 1, 0},
    {"PastTheReachLeftIsMinus130", -121, 0, -130, 0, 1, 0, 0},
    {"PastTheReachDownIs130", 0, 121, 0, 130, 0, 0, 1},
    {"PastTheReachUpIsMinus130", 0, -125, 0, -130, 0, 0, 0},
};

class StickDrag : public ::testing::TestWithParam<drag_case> {};

TEST_P(StickDrag, OffsetBecomesFlagsAndMovesTheKnob) {
  const drag_case& c = GetParam();
  controls_game g(0, 1);
  g.frame({controls_game::touch_down(0, g.device_of(kStartX, kStartY))});
  // The move carries the same touch id as the press and comes a frame later, when the stick
  // already stands at the start point.
  g.frame({controls_game::touch_move(0, g.device_of(kStartX + c.dx, kStartY + c.dy))});
  const stick* s = g.w().first_of<stick>();
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->sep_x, c.sep_x, 1e-3);
  EXPECT_NEAR(s->sep_y, c.sep_y, 1e-3);
  EXPECT_EQ(g.gs().KEY_LEFT, c.left);
  EXPECT_EQ(g.gs().KEY_RIGHT, c.right);
  EXPECT_EQ(g.gs().KEY_DOWN, c.down);

  // The knob sits at the clamped offset, in the play area, unscaled, at the controls' opacity.
  const eng::sprite_id knob = art::pic("sp_joy");
  int knobs = 0;
  for (const auto& d : g.w().draws().cmds()) {
    if (d.sprite != knob) continue;
    ++knobs;
    EXPECT_EQ(d.lay, eng::layer::room);
    // The drawing follows the limited offset and not the finger: a drag of 121 puts the knob at
    // 150 + 130 = 280, not at 271.
    EXPECT_NEAR(d.x, kStartX + c.sep_x, 1e-3);
    EXPECT_NEAR(d.y, kStartY + c.sep_y, 1e-3);
    EXPECT_FLOAT_EQ(d.xscale, 1);
    EXPECT_NEAR(d.alpha, 0.6, 1e-6);
  }
  EXPECT_EQ(knobs, 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, StickDrag, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// The drag table begins with no flags set, so it can't show what a downward pull does to a flag
// set earlier. This sequence can, and its moves depend on their order.
TEST(Stick, PullingDownKeepsTheSidewaysFlagsItHad) {
  controls_game g(0, 1);
  auto at = [&](double dx, double dy) { return g.device_of(kStartX + dx, kStartY + dy); };
  g.frame({controls_game::touch_down(0, at(0, 0))});
  g.frame({controls_game::touch_move(0, at(40, 0))});
  ASSERT_EQ(g.gs().KEY_RIGHT, 1);
  g.frame({controls_game::touch_move(0, at(-40, 30))});  // down and to the left: right is kept
  EXPECT_EQ(g.gs().KEY_DOWN, 1);
  EXPECT_EQ(g.gs().KEY_RIGHT, 1);
  EXPECT_EQ(g.gs().KEY_LEFT, 0);
  // Back at the level of the centre, the sideways offset counts again: -40 clears right and sets
  // left in the same frame.
  g.frame({controls_game::touch_move(0, at(-40, 0))});
  EXPECT_EQ(g.gs().KEY_DOWN, 0);
  EXPECT_EQ(g.gs().KEY_RIGHT, 0);
  EXPECT_EQ(g.gs().KEY_LEFT, 1);
}

TEST(Stick, LiftingTheFingerRemovesItAndStopsAtOnce) {
  controls_game g(0, 1);
  g.frame({controls_game::touch_down(0, g.device_of(kStartX, kStartY))});
  g.frame({controls_game::touch_move(0, g.device_of(kStartX + 50, kStartY))});
  // Going right first and then down leaves two flags set, so the release has to clear the sideways
  // one too, which the downward pull alone would keep.
  g.frame({controls_game::touch_move(0, g.device_of(kStartX + 50, kStartY + 40))});
  ASSERT_EQ(g.gs().KEY_RIGHT, 1);
  ASSERT_EQ(g.gs().KEY_DOWN, 1);
  g.frame({controls_game::touch_up(0, g.device_of(kStartX + 50, kStartY + 40))});
  // Checked right after the frame that carried the release, with no further frame in which the
  // flags could fade.
  EXPECT_FALSE(g.w().exists(eng::of<stick>()));
  EXPECT_EQ(g.gs().KEY_RIGHT, 0);
  EXPECT_EQ(g.gs().KEY_LEFT, 0);
  EXPECT_EQ(g.gs().KEY_DOWN, 0);
}

TEST(Stick, ANewPrimaryTouchWhileHeldDoesNotMoveIt) {
  controls_game g(0, 1);
  g.frame({controls_game::touch_down(0, g.device_of(kStartX, kStartY))});
  // The platform reports the pointer going down elsewhere without a release in between.
  g.frame({controls_game::touch_down(0, g.device_of(60, 100))});
  EXPECT_EQ(g.w().count(eng::of<stick>()), 1);
  const stick* s = g.w().first_of<stick>();
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->x, kStartX, 1e-3);
  EXPECT_NEAR(s->y, kStartY, 1e-3);
  // The centre stays at 150 and the pointer is now at 60, so the offset is -90: past the dead zone
  // and within the reach, hence left.
  EXPECT_NEAR(s->sep_x, 60 - kStartX, 1e-3);
  EXPECT_EQ(g.gs().KEY_LEFT, 1);
}

}  // namespace
}  // namespace game
