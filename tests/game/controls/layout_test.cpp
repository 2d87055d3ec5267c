// Where the controls are: the touch regions in device pixels for both hand layouts, the button
// drawings, what each layout creates, two fingers at once, and the weapon-change click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/controls/stick.hpp"

namespace game {
namespace {

using eng::key;
using testing::controls_game;

// Device pixels on the fixture's device: x = P × 9.6 + 20, y = Q × 6.4, sizes × 2.
struct region_case {
  const char* name;
  key k;
  float l1, t1;  // `right` = 1
  float l0, t0;  // `right` = 0
  float w, h;
};

// The left arrow shows the formula: P = 1 gives 9.6 + 20 = 29.6, and Q = 54 gives 345.6. The round
// buttons are placed by their middle instead: attack has P = 80, Q = 90, which is (788, 576), less
// half of its 128 pixels on each axis. The pause region begins at -5.6, beyond the device's left
// edge.
const region_case kRegions[] = {
    {"RightArrow", key::right, 183.2f, 345.6f, 759.2f, 345.6f, 120, 250},
    {"LeftArrow", key::left, 29.6f, 345.6f, 605.6f, 345.6f, 120, 250},
    {"DownArrow", key::down, 96.8f, 537.6f, 672.8f, 537.6f, 144, 124},
    {"Jump", key::x, 839.2f, 512, 148, 512, 128, 128},
    {"Attack", key::z, 724, 512, 32.8f, 512, 128, 128},
    {"Special", key::c, 858.4f, 396.8f, 13.6f, 396.8f, 128, 128},
    {"NextWeaponStays", key::q, 844.8f, 2.4f, 844.8f, 2.4f, 136, 72},
    {"TurretStays", key::w, 844.8f, 92, 844.8f, 92, 136, 72},
    {"PauseStays", key::e, -5.6f, 32.8f, -5.6f, 32.8f, 128, 88},
};

// Gives null when the key has no region, which the joystick layout's test relies on. A second
// region for the key is reported as a failure, but the search goes on and the last one found is
// returned.
const eng::key_region* region_of(const controls_game& g, key k) {
  const eng::key_region* found = nullptr;
  for (const auto& r : g.world->input().regions())
    if (r.k == k) {
      EXPECT_EQ(found, nullptr) << "two regions for one key";
      found = &r;
    }
  return found;
}

class TouchRegions : public ::testing::TestWithParam<region_case> {};

TEST_P(TouchRegions, StandWhereTheHandLayoutPutsThem) {
  const region_case& c = GetParam();
  for (int right : {1, 0}) {
    // The layout is created while the game is being constructed, from the `right` passed in, so
    // each hand needs a game of its own.
    controls_game g(1, right);
    const eng::key_region* r = region_of(g, c.k);
    ASSERT_NE(r, nullptr) << "right " << right;
    EXPECT_NEAR(r->l, right ? c.l1 : c.l0, 1e-3) << "right " << right;
    EXPECT_NEAR(r->t, right ? c.t1 : c.t0, 1e-3) << "right " << right;
    EXPECT_NEAR(r->r - r->l, c.w, 1e-3);
    EXPECT_NEAR(r->b - r->t, c.h, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, TouchRegions, ::testing::ValuesIn(kRegions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TouchRegions, JoystickLayoutHasOnlyTheSixSharedRegions) {
  controls_game g(0, 1);
  // Nine regions less the three arrows. The count rules out extra regions, and the lookups below
  // tell which six remain.
  EXPECT_EQ(g.w().input().regions().size(), 6u);
  for (key k : {key::left, key::right, key::down}) EXPECT_EQ(region_of(g, k), nullptr);
  for (key k : {key::x, key::z, key::c, key::q, key::w, key::e}) EXPECT_NE(region_of(g, k), nullptr);
}

// The drawings' anchors, in device pixels.
struct drawing_case {
  const char* picture;
  float x1, y1;  // `right` = 1
  float x0, y0;  // `right` = 0
  bool joystick_layout_too;
};

// The groups change sides but keep their inner order. Attack goes from 788 to 96.8 and jump from
// 903.2 to 212, so attack stays to the left of jump; a plain reflection would swap them.
const drawing_case kDrawings[] = {
    {"b_dn", 154.4f, 595.2f, 845.6f, 595.2f, false},  {"b_lf", 87.2f, 531.2f, 778.4f, 531.2f, false},
    {"b_rg", 221.6f, 531.2f, 912.8f, 531.2f, false},  {"b_A", 788, 576, 96.8f, 576, true},
    {"b_B", 903.2f, 576, 212, 576, true},             {"sp_bspecial", 922.4f, 460.8f, 77.6f, 460.8f, true},
};

class ButtonDrawings : public ::testing::TestWithParam<drawing_case> {};

TEST_P(ButtonDrawings, AreMirroredScaledAndTranslucent) {
  const drawing_case& c = GetParam();
  const eng::sprite_id pic = art::pic(c.picture);
  for (int buttons : {1, 0})
    for (int right : {1, 0}) {
      controls_game g(buttons, right);
      g.frame();
      int seen = 0;
      for (const auto& d : g.w().draws().cmds()) {
        if (d.sprite != pic) continue;
        ++seen;
        EXPECT_EQ(d.lay, eng::layer::screen);
        EXPECT_NEAR(d.x, right ? c.x1 : c.x0, 1e-3) << "right " << right;
        EXPECT_NEAR(d.y, right ? c.y1 : c.y0, 1e-3) << "right " << right;
        // The drawings grow with the device scale: 640 pixels of height over the 320 of the
        // design.
        EXPECT_FLOAT_EQ(d.xscale, 2);
        EXPECT_FLOAT_EQ(d.yscale, 2);
        EXPECT_NEAR(d.alpha, 0.6, 1e-6);
        // The special ring is full at the start of a stage; the touch buttons have one picture.
        EXPECT_EQ(d.frame, d.sprite == art::pic("sp_bspecial") ? 25 : 0);
      }
      // The `||` binds before the `?:`, so a picture is expected once in the button layout, and in
      // the joystick layout only if its row says so. The arrows must then be absent.
      EXPECT_EQ(seen, buttons || c.joystick_layout_too ? 1 : 0) << "buttons " << buttons << " right " << right;
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ButtonDrawings, ::testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.picture); });

struct pressed_case {
  const char* picture;
  key k;
};

const pressed_case kPressedLooks[] = {
    {"b_dn", key::down}, {"b_lf", key::left}, {"b_rg", key::right}, {"b_A", key::z}, {"b_B", key::x},
};

class PressedLook : public ::testing::TestWithParam<pressed_case> {};

TEST_P(PressedLook, ShowsTheSecondFrameWhileItsFlagIsSet) {
  const pressed_case& c = GetParam();
  controls_game g(1, 1);
  g.add_hero(0);
  g.frame({controls_game::key_down(c.k)});
  const eng::sprite_id pic = art::pic(c.picture);
  // No picture has this frame, so a button that isn't drawn at all fails the check as well.
  int frame = -1;
  for (const auto& d : g.w().draws().cmds())
    if (d.sprite == pic) frame = d.frame;
  EXPECT_EQ(frame, 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, PressedLook, ::testing::ValuesIn(kPressedLooks),
                         [](const auto& info) { return std::string(info.param.picture); });

TEST(TwoFingers, ArrowButtonAndAttackActTogether) {
  controls_game g(1, 1);
  g.add_hero(0);
  const GameState& s = g.gs();
  g.frame({controls_game::touch_down(0, gui_point(s, 1, 54, 30, 60)),  // middle of the left arrow
           controls_game::touch_down(1, gui_point(s, 80, 90))});       // attack
  EXPECT_EQ(s.KEY_LEFT, 1);
  EXPECT_EQ(s.KEY_ATK, 1);
  // Only the second finger lifts, so the arrow held by the first has to keep its flag.
  g.frame({controls_game::touch_up(1, gui_point(s, 80, 90))});
  EXPECT_EQ(s.KEY_LEFT, 1);
  EXPECT_EQ(s.KEY_ATK, 0);
}

TEST(TwoFingers, JoystickAndAttackActTogether) {
  controls_game g(0, 1);
  g.add_hero(0);
  const GameState& s = g.gs();
  // The stick must exist before it can be dragged, so the first finger goes down a frame ahead of
  // its move and of the attack touch.
  g.frame({controls_game::touch_down(0, g.device_of(100, 150))});
  g.frame({controls_game::touch_move(0, g.device_of(140, 150)), controls_game::touch_down(1, gui_point(s, 80, 90))});
  EXPECT_EQ(s.KEY_RIGHT, 1);
  EXPECT_EQ(s.KEY_ATK, 1);
  // The attack finger is not the pointer: the stick stays with the first finger.
  const stick* st = g.w().first_of<stick>();
  ASSERT_NE(st, nullptr);
  // The first finger went from 100 to 140. Had the stick followed the attack finger, the offset
  // would differ.
  EXPECT_NEAR(st->sep_x, 40, 1e-3);
}

// Per the region table, the left arrow and the down button share x from 96.8 to 149.6 and y from
// 537.6 to 595.6. One finger there sets both flags, so a touch must not stop at the first region
// that contains it.
TEST(TwoFingers, TheDownButtonOverlapsTheSideArrows) {
  controls_game g(1, 1);
  // Low on the left arrow, inside the down button's region too.
  g.frame({controls_game::touch_down(0, gui_point(g.gs(), 8, 84, 10, 10))});
  EXPECT_EQ(g.gs().KEY_LEFT, 1);
  EXPECT_EQ(g.gs().KEY_DOWN, 1);
}

struct click_case {
  const char* name;
  int sfx_on;
  bool plays;
};

const click_case kClicks[] = {{"WithSoundEffects", 1, true}, {"Silent", 0, false}};

class WeaponClick : public ::testing::TestWithParam<click_case> {};

TEST_P(WeaponClick, NextWeaponClicksOnlyWithSoundEffects) {
  const click_case& c = GetParam();
  controls_game g(1, 1);
  // Set after the layout is built and before the key goes down, so the setting is in place for the
  // frame that would play the click.
  g.gs().sfx_on = c.sfx_on;
  g.frame({controls_game::key_down(key::q)});
  const eng::sound_id click = art::snd("gun_change_sound");
  const auto& started = g.w().sound().started_this_frame();
  // An exact count, so a click started twice in one frame fails too.
  EXPECT_EQ(std::count(started.begin(), started.end(), click), c.plays ? 1 : 0);
  g.frame();  // held, not pressed: no second click
  // The list is asked for again because it covers one frame only; the key is still down, as no
  // key_up was sent.
  EXPECT_EQ(std::count(g.w().sound().started_this_frame().begin(), g.w().sound().started_this_frame().end(), click), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, WeaponClick, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
