// Neva's ripper blades: bounce tests are points one step ahead of the origin, a corner meets
// both and costs two bounces, and the fifth bounce stops the blade in its hit phase at once.
#include <gtest/gtest.h>

#include <cmath>

#include "art/registry.hpp"
#include "game/weapons/ripper.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::bullet_ripper_true;

struct bounce_case {
  const char* name;
  double x, y;       // where the blade starts; it moves one step (8, 8) before the tests
  int bounces;       // spent on that frame
  int vel_sign, y_sign;
};

// A box of solid blocks: the inside is [100, 200) × [100, 200).
void box(shot_stage& s) {
  s.ground<heroes::Block>(0, 0, 100, kStageH);
  s.ground<heroes::Block>(200, 0, 100, kStageH);
  s.ground<heroes::Block>(100, 0, 100, 100);
  s.ground<heroes::Block>(100, 200, 100, 100);
}

class RipperBounce : public ::testing::TestWithParam<bounce_case> {};

TEST_P(RipperBounce, EachAxisTestsThePointOneStepAhead) {
  const bounce_case& c = GetParam();
  shot_stage s;
  box(s);
  auto& b = s.spawn<bullet_ripper_true>(c.x, c.y);
  b.aim(8, 8);
  s.run();
  EXPECT_DOUBLE_EQ(b.x, c.x + 8);
  EXPECT_DOUBLE_EQ(b.y, c.y + 8);
  EXPECT_DOUBLE_EQ(b.duration, 5 - c.bounces);
  EXPECT_EQ(b.vel > 0 ? 1 : -1, c.vel_sign);
  EXPECT_EQ(b.y_spread > 0 ? 1 : -1, c.y_sign);
}

// After the step the blade is at (x + 8, y + 8); the points tested are 8 further on.
INSTANTIATE_TEST_SUITE_P(
    Box, RipperBounce,
    ::testing::Values(bounce_case{"open", 130, 130, 0, 1, 1},
                      bounce_case{"wall", 184, 130, 1, -1, 1},  // 192 + 8 = 200: the wall's first pixel
                      bounce_case{"short_of_the_wall", 183, 130, 0, 1, 1},  // 199: still inside
                      bounce_case{"floor", 130, 184, 1, 1, -1},
                      bounce_case{"corner", 184, 184, 2, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// In a closed box both blades bounce five times between walls, floor and ceiling and then stand
// showing the hit for 7 frames; the fifth bounce shows it on the same frame.
TEST(Ripper, FiveBouncesInAClosedBoxThenTheHitPhase) {
  shot_stage s;
  box(s);
  s.make("bullet_ripper", 150, 150);
  std::vector<bullet_ripper_true*> blades;
  s.w().each_of<bullet_ripper_true>([&](bullet_ripper_true& b) { blades.push_back(&b); });
  ASSERT_EQ(blades.size(), 2u);
  EXPECT_DOUBLE_EQ(blades[0]->vel, blades[1]->vel);  // one speed for both
  EXPECT_TRUE(blades[0]->vel >= 6 && blades[0]->vel <= 10 && std::floor(blades[0]->vel) == blades[0]->vel);
  EXPECT_DOUBLE_EQ(blades[0]->y, 158);  // the lower one climbs...
  EXPECT_DOUBLE_EQ(blades[0]->y_spread, -8);
  EXPECT_DOUBLE_EQ(blades[1]->y, 142);  // ...the upper one falls
  EXPECT_DOUBLE_EQ(blades[1]->y_spread, 8);
  static const eng::sprite_id hit = art::pic("bull_norm_hit");
  struct watch {
    eng::handle h;
    double last = 5;
    int bounces = 0, stopped_at = -1, gone_at = -1;
    double x = 0, y = 0;
  };
  std::vector<watch> ws{{.h = blades[0]->self()}, {.h = blades[1]->self()}};
  for (int f = 1; f <= 200; ++f) {
    s.run();
    for (watch& wt : ws) {
      auto* b = s.w().get_as<bullet_ripper_true>(wt.h);
      if (b == nullptr) {
        if (wt.gone_at < 0) wt.gone_at = f;
        continue;
      }
      wt.bounces += static_cast<int>(std::lround(wt.last - b->duration));
      wt.last = b->duration;
      if (wt.stopped_at < 0 && b->duration <= 0) {
        wt.stopped_at = f;
        wt.x = b->x;
        wt.y = b->y;
        EXPECT_EQ(b->sprite_index, hit) << "the hit shows on the frame of the fifth bounce";
      } else if (wt.stopped_at >= 0) {
        EXPECT_DOUBLE_EQ(b->x, wt.x);
        EXPECT_DOUBLE_EQ(b->y, wt.y);
      }
    }
  }
  for (const watch& wt : ws) {
    EXPECT_EQ(wt.bounces, 5);
    ASSERT_GE(wt.stopped_at, 0);
    EXPECT_EQ(wt.gone_at - wt.stopped_at, 6) << "shown on the bounce frame and 5 more, removed on the 7th";
  }
}

}  // namespace
}  // namespace game::testing
