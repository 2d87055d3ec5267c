// Hit stun freezes the hero where it is, then it blinks while invincible.
#include <gtest/gtest.h>

#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"

namespace game {
namespace {

using testing::hero_stage;
using testing::kFloorTop;
using testing::standing_y;

constexpr int kStun = 6;
constexpr int kBlink = 40;

struct stun_case {
  const char* name;
  double y;  // where the hero is when hit
};

class HitStun : public ::testing::TestWithParam<stun_case> {};

TEST_P(HitStun, FreezesForTheHitFramesThenBlinksWhileInvincible) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, GetParam().y);
  s.run();
  s.gs().KEY_RIGHT = 1;
  h.hit = kStun;  // as an enemy's collision leaves it, read in the next step
  const double x = h.x, y = h.y;
  const double vsp = h.vsp;
  for (int f = 1; f <= kStun; ++f) {
    s.run();
    ASSERT_EQ(h.x, x) << "stun frame " << f;
    ASSERT_EQ(h.y, y) << "stun frame " << f;
    ASSERT_EQ(h.vsp, vsp) << "stun frame " << f;
    ASSERT_EQ(h.sprite_index, art::pic("sp_elita_hit"));
    ASSERT_EQ(h.invincible, kBlink);
  }
  EXPECT_EQ(h.hit, 0);
  double alpha = h.image_alpha;
  for (int f = 1; f < kBlink; ++f) {
    s.run();
    ASSERT_EQ(h.invincible, kBlink - f) << "blink frame " << f;
    ASSERT_NE(static_cast<double>(h.image_alpha), alpha) << "blink frame " << f;
    alpha = h.image_alpha;
  }
  EXPECT_GT(h.x, x);  // free to walk again
  s.run();
  EXPECT_EQ(h.invincible, 0);
  EXPECT_EQ(h.image_alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Where, HitStun,
                         ::testing::Values(stun_case{"grounded", standing_y(kFloorTop)},
                                           stun_case{"midair", standing_y(kFloorTop) - 100}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace game
