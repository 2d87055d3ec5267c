// The decorations of the layouts: how each animates, and the fighter that always comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fixture.hpp"
#include "game/stage/fighter.hpp"

namespace game {
namespace {

using testing::stage_world;

struct decoration_case {
  const char* type;
  double speed;  // picture frames per step
  double alpha;
};

class Decoration : public ::testing::TestWithParam<decoration_case> {};

TEST_P(Decoration, AnimatesAtItsOwnSpeed) {
  const decoration_case& c = GetParam();
  stage_world s;
  eng::instance& d = s.spawn(c.type, 100, 100);
  EXPECT_EQ(d.image_speed, c.speed);
  EXPECT_EQ(d.image_alpha, c.alpha);
  const double start = d.image_index;
  s.run(2);
  EXPECT_DOUBLE_EQ(std::fmod(d.image_index - start + d.image_number(), d.image_number()), 2 * c.speed);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Decoration,
                         ::testing::Values(decoration_case{"brush", 0.25, 1}, decoration_case{"eng_anim", 0.5, 1},
                                           decoration_case{"lv2_light", 0.5, 1}, decoration_case{"rain", 1, 0.8},
                                           decoration_case{"wheel", 1, 1}),
                         [](const auto& i) { return std::string(i.param.type); });

TEST(Decoration, TheWarningLightStartsOnAFrameOfTheGamesDraw) {
  bool varied = false;
  double first = -1;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    stage_world s(seed);
    const eng::instance& light = s.spawn("lv2_light", 0, 0);
    EXPECT_GE(light.image_index, 0);
    EXPECT_LT(light.image_index, light.image_number());
    EXPECT_EQ(light.image_index, std::floor(light.image_index));
    if (first < 0) first = light.image_index;
    varied = varied || light.image_index != first;
  }
  EXPECT_TRUE(varied);
  stage_world s;
  EXPECT_EQ(s.spawn("rain", 0, 0).image_index, 0);
}

// A fighter leaving the room is replaced in the same frame, at the left edge (x 5) or the top
// edge (y 5); over a few departures both edges come up.
TEST(Fighter, LeavingTheRoomIsReplacedAtOnceAtTheLeftOrTopEdge) {
  stage_world s;
  bool left = false, top = false;
  for (int trip = 0; trip < 16; ++trip) {
    auto* f = dynamic_cast<fighter*>(s.first("fighter"));
    if (!f) f = dynamic_cast<fighter*>(&s.spawn("fighter", 300, 100));
    ASSERT_NE(f, nullptr);
    f->x = testing::kAreaW + 40;  // already beyond the right edge and flying on
    f->hspeed = 4;
    const eng::handle old = f->self();
    s.run();
    EXPECT_EQ(s.w().get(old), nullptr);
    const auto all = s.all("fighter");
    ASSERT_EQ(all.size(), 1u);
    const auto* n = dynamic_cast<const fighter*>(all[0]);
    // Created at the edge, then moved by its own speeds in the following frames only.
    const bool at_left = n->x == 5 && n->y >= 0 && n->y <= 320;
    const bool at_top = n->y == 5 && n->x >= 0 && n->x <= 480;
    EXPECT_TRUE(at_left || at_top) << "new fighter at (" << n->x << ", " << n->y << ")";
    left = left || at_left;
    top = top || at_top;
    EXPECT_GE(std::abs(n->hspeed), 2);
    EXPECT_LE(std::abs(n->hspeed), 7);
    EXPECT_GE(std::abs(n->vspeed), 2);
    EXPECT_LE(std::abs(n->vspeed), 7);
    EXPECT_EQ(n->image_xscale, n->hspeed < 0 ? -1 : 1);
    EXPECT_EQ(n->image_alpha, 0.75);
  }
  EXPECT_TRUE(left && top);
}

TEST(Fighter, FliesStraightWhileInsideTheRoom) {
  stage_world s;
  auto* f = dynamic_cast<fighter*>(&s.spawn("fighter", 288, 160));
  ASSERT_NE(f, nullptr);
  f->hspeed = -3;
  f->vspeed = 2;
  s.run(5);
  EXPECT_EQ(s.first("fighter"), f);
  EXPECT_EQ(f->x, 288 - 15);
  EXPECT_EQ(f->y, 160 + 10);
}

}  // namespace
}  // namespace game
