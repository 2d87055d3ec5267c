// Oni's kusarigama: each sickle brings twelve links that lie on the line from his hand to it,
// dis/13 of the way on each axis; the middle sickle (no vertical speed) lays its links below the
// hand while the hero is above the link and above it otherwise, wherever the sickle is.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/heroes/hero_oni.hpp"
#include "game/weapons/kusarigama.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

using weapons::chain_c;
using weapons::true_chain;

struct link_case {
  const char* name;
  double sickle_dy;  // the sickle's start below the hero's origin
  double y_spread;
  double link_dy;    // where its links lie before the frame, below the hero's origin
  int side;          // +1: the links end up below the hand, -1 above
};

class ChainLinks : public ::testing::TestWithParam<link_case> {};

TEST_P(ChainLinks, LieOnTheSideTheRuleSays) {
  const link_case& c = GetParam();
  shot_stage s;
  s.floor();
  auto& h = s.hero<heroes::Hero_Oni>(100, standing_y(kFloorTop));
  s.run();
  auto& k = s.spawn<true_chain>(h.x + 40, h.y + c.sickle_dy);
  k.aim(13, c.y_spread);
  int made = 0;
  s.w().each_of<chain_c>([&](chain_c& l) {
    ++made;
    l.y = h.y + c.link_dy;
  });
  ASSERT_EQ(made, 12);
  s.run();
  const weapons::hand_point hand = weapons::hand_of(h, h.facing());
  std::vector<int> seen;
  s.w().each_of<chain_c>([&](chain_c& l) {
    seen.push_back(l.dis);
    const double part = l.dis / 13.0;
    EXPECT_NEAR(l.x, hand.x + std::abs(k.x - hand.x) * part, 1e-9) << "link " << l.dis;
    EXPECT_NEAR(l.y, hand.y + c.side * std::abs(k.y - hand.y) * part, 1e-9) << "link " << l.dis;
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ChainLinks,
    ::testing::Values(link_case{"upper_sickle", -30, -7, 0, -1}, link_case{"lower_sickle", 30, 7, 0, 1},
                      // The middle sickle follows the links, not itself: a link below the hero
                      // goes below the hand even while the sickle is above it.
                      link_case{"middle_below_hero", 30, 0, 20, 1}, link_case{"middle_above_hero", -30, 0, -20, -1},
                      link_case{"middle_above_links_below", -30, 0, 20, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Out 8 frames, 4 still, then pulled back and caught; its links go with it.
TEST(Kusarigama, OutHangBackAndTheLinksGoWithIt) {
  shot_stage s;
  s.floor();
  auto& h = s.hero<heroes::Hero_Oni>(100, standing_y(kFloorTop));
  s.run();
  s.make("bullet_chain", h.x + 25, h.y + 5);
  EXPECT_EQ(s.count("true_chain"), 3);
  EXPECT_EQ(s.count("chain_c"), 36);
  true_chain* middle = nullptr;
  s.w().each_of<true_chain>([&](true_chain& k) {
    if (k.y_spread == 0) middle = &k;
  });
  ASSERT_NE(middle, nullptr);
  EXPECT_DOUBLE_EQ(middle->vel, 13 * 1.2);
  const double x0 = middle->x;
  s.run(8);
  EXPECT_DOUBLE_EQ(middle->x, x0 + 8 * 13 * 1.2);
  s.run(4);
  EXPECT_DOUBLE_EQ(middle->x, x0 + 8 * 13 * 1.2);
  int frames = 0;
  while (s.count("true_chain") > 0 && frames < 60) {
    s.run();
    ++frames;
  }
  EXPECT_LT(frames, 60);
  EXPECT_EQ(s.count("chain_c"), 0);
}

// Every frame of contact strikes a spark at the enemy, whatever the throttle deals (here it
// hangs, keeping the damage it was made with).
TEST(Kusarigama, ASparkOnEveryFrameOfContact) {
  shot_stage s;
  s.floor();
  s.hero<heroes::Hero_Oni>(60, standing_y(kFloorTop));
  s.drone(300, 150);
  auto& k = s.spawn<true_chain>(300, 150);
  k.aim(0, 0);
  k.duration = 0;  // hanging over the drone
  s.run(4);
  EXPECT_EQ(s.count("slash_fx"), 4);  // a spark lives longer than 4 frames
}

}  // namespace
}  // namespace game::testing
