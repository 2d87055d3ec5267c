// How often a throttled shot hurts: the full damage once, then the reduced damage until its
// counter has run down; the counter is the shot's, so a second enemy gets no fresh start.
#include <gtest/gtest.h>

#include <vector>

#include "shot_fixture.hpp"

namespace game::testing {
namespace {

struct throttle_case {
  const char* name;
  weapons::throttle_row row;
  int contact_frames;           // frames of contact from frame 0 on; no contact after
  std::vector<int> full_frames;  // frames on which the full damage comes, of the first 16
};

class Throttle : public ::testing::TestWithParam<throttle_case> {};

// One frame is: the step sets the damage, then the contact (if any) re-arms.
TEST_P(Throttle, DealsTheFullDamageOnlyOnTheFramesTheRulesGive) {
  const throttle_case& c = GetParam();
  weapons::contact_throttle t;
  std::vector<int> full;
  for (int frame = 0; frame < 16; ++frame) {
    const double dealt = t.before_contacts(c.row);
    if (dealt == c.row.full) full.push_back(frame);
    else EXPECT_DOUBLE_EQ(dealt, c.row.reduced) << "frame " << frame;
    if (frame < c.contact_frames) t.on_contact(c.row);
  }
  EXPECT_EQ(full, c.full_frames);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Throttle,
    ::testing::Values(
        // N + 1 frames apart with step 1, 2N + 1 with step 0.5.
        throttle_case{"rail", {.full = 5, .reduced = 0.5, .rearm = 4, .step = 1}, 16, {0, 5, 10, 15}},
        throttle_case{"needle", {.full = 1.5, .reduced = 0, .rearm = 3, .step = 0.5}, 16, {0, 7, 14}},
        // The roll re-arms on every touching frame: once per touch, back three frames after it ends.
        throttle_case{"roll", {.full = 5, .reduced = 0, .rearm = 3, .step = 1, .every_contact = true}, 6,
                      {0, 9, 10, 11, 12, 13, 14, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

// A still flame on a drone that cannot leave it: 2 every fourth frame, nothing between.
TEST(ThrottleInPlay, AFlameOnAnEnemyHurtsItEveryFourthFrame) {
  shot_stage s;
  enemies::enemy& d = s.drone(200, 100);
  s.fire("flame_tail", 200, 100);
  std::vector<double> lost;
  for (int f = 0; f < 9; ++f) {
    const double before = d.hp;
    s.run();
    lost.push_back(before - d.hp);
  }
  EXPECT_EQ(lost, (std::vector<double>{2, 0, 0, 0, 2, 0, 0, 0, 2}));
}

// Neva's needle goes through A, whose hit starts its counter, and reaches B before it runs out:
// B takes nothing. The same needle fired at B alone hurts it.
TEST(ThrottleInPlay, APassThroughShotMeetsTheSecondEnemyWithItsReducedDamage) {
  for (const bool with_first : {true, false}) {
    shot_stage s;
    enemies::enemy* a = with_first ? &s.drone(120, 100) : nullptr;
    enemies::enemy& b = s.drone(150, 100);
    weapons::shot& n = s.fire("bullet_n", 90, 100);
    const eng::handle h = n.self();
    for (int f = 0; f < 8; ++f) s.run();
    ASSERT_NE(s.w().get(h), nullptr) << "the needle flies on";
    if (with_first) {
      EXPECT_DOUBLE_EQ(a->hp, kDroneHp - 1.5);
      EXPECT_DOUBLE_EQ(b.hp, kDroneHp) << "the counter belongs to the shot";
    } else {
      EXPECT_DOUBLE_EQ(b.hp, kDroneHp - 1.5);
    }
  }
}

}  // namespace
}  // namespace game::testing
