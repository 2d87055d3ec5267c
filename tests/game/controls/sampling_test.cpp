// Keys and touches into key flags: one-frame presses, held states, down with jump, the attack key
// by the hero's weapon kind, and the paths fingers take over the buttons and the joystick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.hpp"
#include "game/controls/stick.hpp"
#include "game/core/screens.hpp"

namespace game {
namespace {

using eng::key;
using testing::controls_game;

struct flags {
  int left = 0, right = 0, down = 0, ddown = 0, jump = 0, atk = 0, swt = 0, special = 0;
  friend bool operator==(const flags&, const flags&) = default;
};

flags read(const GameState& s) {
  return {s.KEY_LEFT, s.KEY_RIGHT, s.KEY_DOWN, s.KEY_DDOWN, s.KEY_JUMP, s.KEY_ATK, s.KEY_SWT, s.KEY_SPECIAL};
}

std::string show(const flags& f) {
  return "left " + std::to_string(f.left) + " right " + std::to_string(f.right) + " down " + std::to_string(f.down) +
         " ddown " + std::to_string(f.ddown) + " jump " + std::to_string(f.jump) + " atk " + std::to_string(f.atk) +
         " swt " + std::to_string(f.swt) + " special " + std::to_string(f.special);
}

struct frame_step {
  std::vector<eng::input_event> events;
  flags expect;
};

struct key_script {
  const char* name;
  int buttons;  // layout
  std::vector<frame_step> frames;
};

eng::input_event down(key k) { return controls_game::key_down(k); }
eng::input_event up(key k) { return controls_game::key_up(k); }

const key_script kScripts[] = {
    {"DownThenJumpDropsThroughWhileHeldAndNeverJumps",
     1,
     {{{down(key::down)}, {0, 0, 1, 0, 0, 0, 0, 0}},
      {{down(key::x)}, {0, 0, 1, 1, 0, 0, 0, 0}},
      {{}, {0, 0, 1, 1, 0, 0, 0, 0}},
      {{up(key::x)}, {0, 0, 1, 0, 0, 0, 0, 0}},
      {{up(key::down)}, {0, 0, 0, 0, 0, 0, 0, 0}}}},
    {"JumpHeldWhenDownJoinsTurnsIntoDropThrough",
     1,
     {{{down(key::x)}, {0, 0, 0, 0, 1, 0, 0, 0}},
      {{down(key::down)}, {0, 0, 1, 1, 0, 0, 0, 0}},
      {{up(key::down)}, {0, 0, 0, 0, 0, 0, 0, 0}}}},
    {"JumpSpecialAndNextWeaponAreOneFramePresses",
     1,
     {{{down(key::x), down(key::c), down(key::q)}, {0, 0, 0, 0, 1, 0, 1, 1}},
      {{}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {{up(key::x), up(key::c), up(key::q)}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {{down(key::x)}, {0, 0, 0, 0, 1, 0, 0, 0}}}},
    {"ArrowsAreHeldStates",
     1,
     {{{down(key::left), down(key::right)}, {1, 1, 0, 0, 0, 0, 0, 0}},
      {{}, {1, 1, 0, 0, 0, 0, 0, 0}},
      {{up(key::left)}, {0, 1, 0, 0, 0, 0, 0, 0}}}},
    // With the joystick the arrow keys do nothing; jump still works.
    {"JoystickLayoutIgnoresTheArrowKeys",
     0,
     {{{down(key::left), down(key::right), down(key::down)}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {{down(key::x)}, {0, 0, 0, 0, 1, 0, 0, 0}}}},
};

class KeySampling : public ::testing::TestWithParam<key_script> {};

TEST_P(KeySampling, FlagsFollowTheKeysFrameByFrame) {
  const key_script& s = GetParam();
  controls_game g(s.buttons, 1);
  for (std::size_t i = 0; i < s.frames.size(); ++i) {
    g.frame(s.frames[i].events);
    EXPECT_EQ(read(g.gs()), s.frames[i].expect) << "frame " << i << ": " << show(read(g.gs()));
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, KeySampling, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// Attack held for three frames, then released and pressed again.
struct attack_case {
  const char* name;
  int single_beam;
  std::vector<int> atk;  // KEY_ATK after each frame
};

const attack_case kAttack[] = {
    {"SingleShotIsOneFramePerPress", 1, {1, 0, 0, 0, 1}},
    {"RepeatingWeaponHoldsAttack", 0, {1, 1, 1, 0, 1}},
};

class AttackKey : public ::testing::TestWithParam<attack_case> {};

TEST_P(AttackKey, FollowsTheHerosWeaponKind) {
  const attack_case& c = GetParam();
  controls_game g(1, 1);
  g.add_hero(c.single_beam);
  const std::vector<std::vector<eng::input_event>> input{{down(key::z)}, {}, {}, {up(key::z)}, {down(key::z)}};
  for (std::size_t i = 0; i < input.size(); ++i) {
    g.frame(input[i]);
    EXPECT_EQ(g.gs().KEY_ATK, c.atk[i]) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, AttackKey, ::testing::ValuesIn(kAttack),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AttackKey, WithoutAHeroKeepsItsLastValue) {
  for (int before : {0, 1}) {
    controls_game g(1, 1);
    g.gs().KEY_ATK = before;
    g.frame({down(key::z)});
    EXPECT_EQ(g.gs().KEY_ATK, before);
    g.frame({up(key::z)});
    EXPECT_EQ(g.gs().KEY_ATK, before);
  }
}

// ---- touch paths ------------------------------------------------------------------------------

// A spot on the screen as the controls are placed: p percent across and q percent down plus
// (dx, dy) design pixels, so it follows the fitting when the window changes size. With p = q = 0
// it is a play-area point (the test view stands at the play area's origin).
struct spot {
  double p, q, dx = 0, dy = 0;
};

namespace on {
constexpr spot left_arrow{1, 54, 30, 60};  // the middle of each arrow
constexpr spot right_arrow{17, 54, 30, 60};
constexpr spot jump{92, 90}, attack{80, 90}, special{94, 72}, next_weapon{93, 6}, pause{4, 12};
constexpr spot bare{70, 90};  // between the down arrow and attack: no region
constexpr spot room(double x, double y) { return {0, 0, x, y}; }
}  // namespace on

struct touch_at {
  eng::input_event::kind kind;
  int id;
  spot where;
};

touch_at t_down(int id, spot at) { return {eng::input_event::kind::touch_down, id, at}; }
touch_at t_move(int id, spot at) { return {eng::input_event::kind::touch_move, id, at}; }
touch_at t_up(int id, spot at) { return {eng::input_event::kind::touch_up, id, at}; }

struct device_size {
  int w = 0, h = 0;  // 0: unchanged
};

struct touch_step {
  device_size resize{};  // before this frame's touches
  std::vector<touch_at> touches{};
  flags expect{};
  bool pause = false;  // the pause key pressed (what the pause button acts on)
  bool stick = false;  // a joystick exists
};

struct touch_script {
  const char* name;
  int buttons;
  int single_beam;
  std::vector<touch_step> frames;
};

// Id 0 is the mouse; 1 and up are fingers.
const touch_script kTouchScripts[] = {
    {"AFingerDrivesTheJoystickWhileASecondFingerJumps",
     0,
     0,
     {{.touches = {t_down(1, on::room(100, 150))}, .stick = true},
      {.touches = {t_move(1, on::room(150, 150))}, .expect = {.right = 1}, .stick = true},
      {.touches = {t_down(2, on::jump)}, .expect = {.right = 1, .jump = 1}, .stick = true},
      {.touches = {t_move(2, on::jump)}, .expect = {.right = 1}, .stick = true},
      {.touches = {t_up(2, on::jump), t_down(3, on::attack)}, .expect = {.right = 1, .atk = 1}, .stick = true},
      {.touches = {t_up(3, on::attack)}, .expect = {.right = 1}, .stick = true},
      {.touches = {t_up(1, on::room(150, 150))}}}},
    {"TheMouseIsOnePointerAmongTheFingers",
     0,
     0,
     {{.touches = {t_down(0, on::room(100, 150))}, .stick = true},
      // A finger joining the mouse is not the pointer: only the mouse moves the stick.
      {.touches = {t_down(1, on::room(60, 150)), t_move(0, on::room(160, 150))}, .expect = {.right = 1}, .stick = true},
      {.touches = {t_move(1, on::room(20, 150))}, .expect = {.right = 1}, .stick = true},
      // The mouse lets go: the stick goes although a finger is still down, and that finger is none.
      {.touches = {t_up(0, on::room(160, 150))}},
      {.touches = {t_move(1, on::room(200, 150))}},
      {.touches = {t_up(1, on::room(200, 150))}},
      {.touches = {t_down(1, on::room(100, 150))}, .stick = true},
      {.touches = {t_move(1, on::room(40, 150))}, .expect = {.left = 1}, .stick = true},
      // The finger lifts and the mouse goes down within one frame: the stick starts again there.
      {.touches = {t_up(1, on::room(40, 150)), t_down(0, on::room(200, 150))}, .stick = true},
      {.touches = {t_move(0, on::room(170, 150))}, .expect = {.left = 1}, .stick = true}}},
    // The pointer is whichever touch went down first, so a held attack leaves no joystick to a
    // finger that joins it; after every finger is up the next one is the pointer again.
    {"AFingerJoiningAHeldAttackIsNoPointer",
     0,
     0,
     {{.touches = {t_down(1, on::attack)}, .expect = {.atk = 1}},
      {.touches = {t_down(2, on::room(100, 150))}, .expect = {.atk = 1}},
      {.touches = {t_move(2, on::room(150, 150))}, .expect = {.atk = 1}},
      {.touches = {t_up(1, on::attack), t_up(2, on::room(150, 150))}},
      {.touches = {t_down(2, on::room(100, 150))}, .stick = true}}},
    {"AJoystickDragAcrossThePauseRegionDoesNotPause",
     0,
     0,
     {{.touches = {t_down(1, on::room(100, 150))}, .stick = true},
      {.touches = {t_move(1, on::pause)}, .expect = {.left = 1}, .stick = true},
      {.expect = {.left = 1}, .stick = true},
      {.touches = {t_move(1, on::room(100, 150))}, .stick = true},
      {.touches = {t_up(1, on::room(100, 150))}},
      // A tap on pause pauses (and, in the movement half, makes a stick as any pointer would).
      {.touches = {t_down(2, on::pause)}, .pause = true, .stick = true},
      {.touches = {t_up(2, on::pause)}}}},
    {"AFingerSlidOntoJumpDoesNotJumpATapDoes",
     1,
     0,
     {{.touches = {t_down(1, on::bare)}},
      {.touches = {t_move(1, on::jump)}},
      {},
      {.touches = {t_up(1, on::jump)}},
      {.touches = {t_down(2, on::jump)}, .expect = {.jump = 1}},
      {},
      {.touches = {t_up(2, on::jump)}}}},
    {"SlidingOverTheOneFrameButtonsPressesNone",
     1,
     1,
     {{.touches = {t_down(1, on::bare)}},
      {.touches = {t_move(1, on::attack)}},
      {.touches = {t_move(1, on::special)}},
      {.touches = {t_move(1, on::next_weapon)}},
      {.touches = {t_move(1, on::pause)}},
      {.touches = {t_up(1, on::pause)}},
      {.touches = {t_down(1, on::attack), t_down(2, on::special), t_down(3, on::next_weapon)},
       .expect = {.atk = 1, .swt = 1, .special = 1}},
      {}}},
    {"SlidingOntoAttackWithARepeatingWeaponHoldsIt",
     1,
     0,
     {{.touches = {t_down(1, on::bare)}},
      {.touches = {t_move(1, on::attack)}, .expect = {.atk = 1}},
      {.expect = {.atk = 1}},
      {.touches = {t_move(1, on::bare)}}}},
    {"ASlideBetweenTheArrowsTurnsTheRun",
     1,
     0,
     {{.touches = {t_down(1, on::left_arrow)}, .expect = {.left = 1}},
      {.touches = {t_move(1, on::right_arrow)}, .expect = {.right = 1}},
      {.touches = {t_move(1, on::left_arrow)}, .expect = {.left = 1}},
      {.touches = {t_up(1, on::left_arrow)}}}},
    // Much wider and lower than the fixture's device, so every button moves far from where it was.
    {"AResizedWindowsRegionsLieUnderItsButtons",
     1,
     0,
     {{.resize = {1600, 500},
       .touches = {t_down(1, on::jump), t_down(2, on::left_arrow)},
       .expect = {.left = 1, .jump = 1}},
      {.touches = {t_move(2, on::right_arrow)}, .expect = {.right = 1}},
      {.touches = {t_up(1, on::jump), t_up(2, on::right_arrow)}},
      {.touches = {t_down(1, on::pause)}, .pause = true}}},
};

void PrintTo(const touch_script& c, std::ostream* os) { *os << c.name; }

class TouchSampling : public ::testing::TestWithParam<touch_script> {};

TEST_P(TouchSampling, FlagsFollowTheFingersFrameByFrame) {
  const touch_script& c = GetParam();
  controls_game g(c.buttons, 1);
  g.add_hero(c.single_beam);
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    const touch_step& step = c.frames[i];
    if (step.resize.w > 0) {
      g.svc.device_w = step.resize.w;
      g.svc.device_h = step.resize.h;
      refit(g.w());
    }
    std::vector<eng::input_event> events;
    for (const touch_at& t : step.touches) {
      const spot& at = t.where;
      events.push_back(controls_game::touch(t.kind, t.id, gui_point(g.gs(), at.p, at.q, at.dx, at.dy)));
    }
    g.frame(events);
    EXPECT_EQ(read(g.gs()), step.expect) << "frame " << i << ": " << show(read(g.gs()));
    EXPECT_EQ(g.w().input().pressed(key::e), step.pause) << "frame " << i;
    EXPECT_EQ(g.w().exists(eng::of<stick>()), step.stick) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, TouchSampling, ::testing::ValuesIn(kTouchScripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
