// Keys into key flags: one-frame presses, held states, down with jump, and the attack key by the
// hero's weapon kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.hpp"

namespace game {
namespace {

using eng::key;
using testing::controls_game;

struct flags {
  int left, right, down, ddown, jump, atk, swt, special;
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

}  // namespace
}  // namespace game
