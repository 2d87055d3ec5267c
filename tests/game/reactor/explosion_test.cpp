// The reactor's burst and the plain visual explosions.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/reactor/explosion_reactor.hpp"
#include "game/reactor/visual_explosion.hpp"

namespace game {
namespace {

using testing::kReactorX;
using testing::kReactorY;
using testing::reactor_game;

// Destroying the reactor is what makes the burst, so the test never creates one itself. It looks
// the burst up again later instead of keeping the first pointer, because the object is gone after
// the fortieth frame.
TEST(ReactorBurst, ThrowsFourteenSmallExplosionsOverFortyFramesAndFadesToHalf) {
  reactor_game g;
  g.add_engine().destroy();
  const explosion_reactor* burst = g.w().first_of<explosion_reactor>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->x, kReactorX);
  EXPECT_EQ(burst->y, kReactorY);
  std::set<std::uint32_t> small;
  for (int f = 0; f < 40; ++f) {
    g.run(1);
    g.w().each_of<explosion1>([&](explosion1& e) {
      // Each explosion is measured only in the frame it is first seen. Its id stays in the set, so
      // it counts once however long it lives.
      if (!small.insert(e.id()).second) return;
      const double dx = e.x - kReactorX, dy = e.y - kReactorY;
      EXPECT_EQ(dx, std::round(dx));
      EXPECT_EQ(dy, std::round(dy));
      EXPECT_LE(std::abs(dx), 30);
      EXPECT_LE(std::abs(dy), 60);
    });
    // Frames count from 0, so 39 have run here and the burst has one left.
    if (f == 38) {
      ASSERT_TRUE(g.w().exists(eng::of<explosion_reactor>()));
      EXPECT_NEAR(g.w().first_of<explosion_reactor>()->image_alpha, 0.55, 1e-9);
    }
  }
  EXPECT_EQ(small.size(), 14u);
  EXPECT_FALSE(g.w().exists(eng::of<explosion_reactor>()));
}

struct visual_case {
  const char* type;
};

const visual_case kVisuals[] = {{"explosion1"}, {"explosion2"}};

// The leading :: is needed, since plain testing inside game means game::testing.
class VisualExplosion : public ::testing::TestWithParam<visual_case> {};

TEST_P(VisualExplosion, PlaysItsAnimationOnceAndRemovesItself) {
  reactor_game g;
  eng::instance* e = g.w().create(g.w().types().find(GetParam().type), 50, 50);
  const int frames = e->image_number();
  ASSERT_GT(frames, 1);
  EXPECT_EQ(e->image_index, 0);
  // With 8 pictures, for example, it must still exist after 7 frames and be gone after the eighth.
  g.run(frames - 1);
  EXPECT_EQ(g.w().count(eng::type_kind(g.w().types().find(GetParam().type))), 1);
  g.run(1);
  EXPECT_EQ(g.w().count(eng::type_kind(g.w().types().find(GetParam().type))), 0);
}

INSTANTIATE_TEST_SUITE_P(Reactor, VisualExplosion, ::testing::ValuesIn(kVisuals),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace game
