// After-images: a still copy that fades out fast, and a blade trail that plays and fades.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.hpp"
#include "game/heroes/after_image.hpp"

namespace game {
namespace {

using testing::hero_stage;

struct fade_case {
  const char* name;
  eng::instance* (*make)(const eng::instance& caller);
  double alpha_loss;  // per frame
  int lifetime;       // frames until it is gone
  double anim;        // picture frames per frame
  double first_frame; // relative to a caller showing frame 2
};

eng::instance* make_shadow(const eng::instance& c) { return heroes::shadow_maker(c); }
eng::instance* make_blade(const eng::instance& c) { return heroes::shadow_blade(c); }

class AfterImage : public ::testing::TestWithParam<fade_case> {};

TEST_P(AfterImage, CopiesTheCallerFadesAndGoes) {
  const fade_case& c = GetParam();
  hero_stage s;
  auto& caller = s.hero(120, 90);
  caller.image_index = 2;
  caller.image_speed = 0;
  caller.image_xscale = -1;
  caller.image_yscale = 1.5;
  eng::instance* a = c.make(caller);
  const eng::handle h = a->self();
  EXPECT_EQ(a->x, 120);
  EXPECT_EQ(a->y, 90);
  EXPECT_EQ(a->sprite_index, caller.sprite_index);
  EXPECT_EQ(a->image_index, c.first_frame);
  EXPECT_EQ(a->image_xscale, -1);
  EXPECT_EQ(a->image_yscale, 1.5);
  EXPECT_EQ(a->image_alpha, 1);
  caller.y = 0;  // the caller moving on changes nothing
  for (int f = 1; f < c.lifetime; ++f) {
    s.run();
    ASSERT_NE(s.w().get(h), nullptr) << "frame " << f;
    EXPECT_EQ(a->image_alpha, std::max(0.0, 1 - f * c.alpha_loss)) << "frame " << f;
    EXPECT_EQ(a->x, 120);
  }
  EXPECT_EQ(a->image_speed, c.anim);
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AfterImage,
                         ::testing::Values(fade_case{"shadow", make_shadow, 0.2, 12, 0, 2},
                                           fade_case{"blade", make_blade, 0.1, 8, 1, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(AfterImage, TheShadowIsClearAfterFiveFrames) {
  hero_stage s;
  auto& caller = s.hero(120, 90);
  auto* a = heroes::shadow_maker(caller);
  s.run(4);
  EXPECT_GT(a->image_alpha, 0);
  s.run();
  EXPECT_EQ(a->image_alpha, 0);
}

}  // namespace
}  // namespace game
