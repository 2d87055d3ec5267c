// Ducking: each hero's crouch has a box only as tall as the crouched figure, with the feet where
// they were, and a hero crouched under a low ceiling stays crouched until the standing box fits.
#include <gtest/gtest.h>

#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/heroes/conveyor.hpp"
#include "game/heroes/generator_hero.hpp"
#include "game/heroes/hero_nick.hpp"

namespace game {
namespace {

using heroes::Block;
using heroes::block_fake;
using testing::hero_stage;
using testing::kFloorTop;
using testing::standing_y;

constexpr double kPlankTop = 180;
constexpr double kStandingHeight = 40;

heroes::hero& make_hero(hero_stage& s, int tipo2, double x, double y) {
  s.gs().tipo2 = tipo2;
  s.spawn<heroes::generator_hero>(x, y);
  auto* h = dynamic_cast<heroes::hero*>(s.w().get(s.gs().Hero));
  EXPECT_NE(h, nullptr);
  return *h;
}

struct duck_case {
  const char* name;
  int tipo2;
  const char* picture;  // the duck pose (Nick guards behind his shield instead)
  double height;        // the crouched figure's height, feet to the top of the head
  bool parry;
};

class DuckBox : public ::testing::TestWithParam<duck_case> {};

// On a one-way platform too: the platforms find the feet through the current picture's box, so
// feet that moved would drop the hero through or lift it off.
TEST_P(DuckBox, IsAsTallAsTheCrouchWithTheFeetWhereTheyWere) {
  const duck_case& c = GetParam();
  for (const bool on_plank : {false, true}) {
    SCOPED_TRACE(on_plank ? "on a platform" : "on the floor");
    hero_stage s;
    s.floor();
    const double top = on_plank ? kPlankTop : kFloorTop;
    if (on_plank) s.ground<block_fake>(60, kPlankTop, 96, 8);
    heroes::hero& h = make_hero(s, c.tipo2, 100, standing_y(top));
    s.run(2);
    ASSERT_EQ(h.bbox().b, top);
    ASSERT_EQ(h.bbox().b - h.bbox().t, kStandingHeight);
    if (c.parry) dynamic_cast<heroes::Hero_Nick&>(h).parry = 30;
    s.gs().KEY_DOWN = 1;
    s.run(3);
    EXPECT_EQ(h.sprite_index, art::pic(c.picture));
    EXPECT_TRUE(testing::stands_on(h, top));
    EXPECT_EQ(h.bbox().b, top);
    EXPECT_EQ(h.bbox().b - h.bbox().t, c.height);
    s.gs().KEY_DOWN = 0;
    s.run();
    EXPECT_EQ(h.bbox().b - h.bbox().t, kStandingHeight) << "stands up again";
    EXPECT_TRUE(testing::stands_on(h, top));
  }
}

INSTANTIATE_TEST_SUITE_P(Heroes, DuckBox,
                         ::testing::Values(duck_case{"elita", 0, "sp_elita_duck", 26, false},
                                           duck_case{"zeta", 1, "sp_zeta_duck", 26, false},
                                           duck_case{"neva", 2, "sp_neva_duck", 26, false},
                                           duck_case{"oni", 3, "sp_oni_duck", 27, false},
                                           duck_case{"nick_shield", 4, "sp_nic_shield", 26, false},
                                           duck_case{"nick_parry", 4, "sp_nic_parry", 26, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// A ceiling 35 px above the floor: over a crouch (26 px), under a standing hero (40 px). The hero
// crouched beside it is carried under it by a conveyor, lets go of down, and walks out; it never
// overlaps a block, and stands once the standing box fits.
TEST(Duck, UnderALowCeilingTheHeroStaysCrouchedUntilStandingFits) {
  hero_stage s;
  s.floor();
  constexpr double ceiling_bottom = kFloorTop - 35, ceiling_l = 120, ceiling_r = 220;
  s.ground<Block>(ceiling_l, ceiling_bottom - 16, ceiling_r - ceiling_l, 16);
  s.ground<heroes::follow_line_right>(0, kFloorTop - 8, 200, 8);
  auto& h = s.hero(100, standing_y(kFloorTop));
  const eng::sprite_id duck = art::pic("sp_elita_duck");
  s.gs().KEY_DOWN = 1;
  s.run(60);  // carried a pixel a frame until well under the ceiling
  ASSERT_GT(h.bbox().l, ceiling_l);
  ASSERT_LT(h.bbox().r, ceiling_r);
  s.gs().KEY_DOWN = 0;
  s.gs().KEY_LEFT = 1;  // walks against the conveyor: stays under the ceiling a while
  for (int f = 0; f < 10; ++f) {
    s.run();
    EXPECT_EQ(h.sprite_index, duck) << "frame " << f;
    EXPECT_FALSE(h.place_meeting(h.x, h.y, eng::of<Block>())) << "frame " << f;
  }
  s.gs().KEY_LEFT = 0;
  s.gs().KEY_RIGHT = 1;
  bool stood_under = false;
  for (int f = 0; f < 40; ++f) {
    s.run();
    EXPECT_FALSE(h.place_meeting(h.x, h.y, eng::of<Block>())) << "frame " << f;
    if (h.sprite_index != duck && h.bbox().l < ceiling_r) stood_under = true;
  }
  EXPECT_FALSE(stood_under);
  EXPECT_GE(h.bbox().l, ceiling_r);
  EXPECT_EQ(h.sprite_index, art::pic("sp_elita_run"));
  EXPECT_TRUE(testing::stands_on(h, kFloorTop));
}

// The fit rule only keeps a crouch: a hero created overlapping a block still gets its picture.
TEST(Duck, AHeroCreatedInsideABlockStillTakesItsPicture) {
  hero_stage s;
  s.floor();
  auto& h = s.hero(100, kFloorTop);  // half sunk into the floor
  EXPECT_EQ(h.sprite_index, art::pic("sp_elita_stand"));
}

}  // namespace
}  // namespace game
