// What walls and platforms do to shots: most stop (their end runs on the next frame), the iron
// storm nails go at once, the rail and the shock fly through.
#include <gtest/gtest.h>

#include "game/heroes/block_fake.hpp"
#include "shot_fixture.hpp"

namespace game::testing {
namespace {

enum class ground { block, platform };

struct block_case {
  const char* type;
  ground piece;
  int gone_after;           // frames after the one that touched it; -1: it flew on
  const char* leaves;       // what it leaves where it ends, or nullptr
};

class AtBlock : public ::testing::TestWithParam<block_case> {};

// The shot flies right from x 100 at a 40 px wall standing at 130 (no hero: base speed).
TEST_P(AtBlock, EndsAsItsRowSays) {
  const block_case& c = GetParam();
  shot_stage s;
  if (c.piece == ground::block) s.wall(130, 40);
  else s.ground<heroes::block_fake>(130, 0, 40, kStageH);
  weapons::shot& sh = s.fire(c.type, 100, 100);
  const eng::handle h = sh.self();
  int touched = -1, gone = -1;
  for (int f = 0; f < 60 && gone < 0; ++f) {  // a lone nail drifts at 1 px a frame
    s.run();
    if (!s.w().get(h)) gone = f;
    else if (touched < 0 && sh.place_meeting(sh.x, sh.y, eng::type_kind(s.w().types().find(
                                                              c.piece == ground::block ? "Block" : "block_fake"))))
      touched = f;
  }
  if (c.gone_after < 0) {
    EXPECT_TRUE(touched >= 0 && (gone < 0 || gone > touched + 1)) << "touched " << touched << ", gone " << gone;
    return;
  }
  if (c.gone_after == 0) {
    EXPECT_EQ(touched, -1) << "never seen standing in the wall";
    EXPECT_GE(gone, 0);
  } else {
    ASSERT_GE(touched, 0);
    EXPECT_EQ(gone, touched + c.gone_after);
  }
  if (c.leaves) {
    EXPECT_EQ(s.count(c.leaves), 1) << c.leaves;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, AtBlock,
    ::testing::Values(block_case{"bullet_standard", ground::block, 1, "mini_explosion"},
                      block_case{"bullet_standard", ground::platform, 1, "mini_explosion"},
                      block_case{"bullet_ice", ground::block, 1, nullptr},
                      block_case{"nail_storm", ground::block, 0, "mini_exp"},
                      block_case{"bullet_machineg", ground::block, 7, nullptr},  // its hit phase at the wall
                      block_case{"bullet_rail", ground::block, -1, nullptr},
                      block_case{"bullet_shock", ground::platform, -1, nullptr}),
    [](const auto& info) {
      return std::string(info.param.type) + (info.param.piece == ground::block ? "_block" : "_platform");
    });

// Thirteen steps of 25 through the wall, and gone on the fourteenth frame.
TEST(AtBlock, TheRailMakesItsThirteenStepsThroughAWall) {
  shot_stage s;
  s.wall(150, 60);
  weapons::shot& r = s.fire("bullet_rail", 100, 100);
  const eng::handle h = r.self();
  s.run(13);
  ASSERT_NE(s.w().get(h), nullptr);
  EXPECT_DOUBLE_EQ(r.x, 100 + 13 * 25);
  s.run();
  EXPECT_EQ(s.w().get(h), nullptr);
}

// Shots without an end by time leave the stage for good once wholly outside it by a margin.
TEST(OutOfRoom, AShotThatLeftTheRoomIsRemovedAndNotBefore) {
  shot_stage s;
  weapons::shot& n = s.fire("bullet_n", 400, 100);
  const eng::handle h = n.self();
  bool seen_beyond_edge = false;  // wholly past the room's edge, within the margin
  for (int f = 0; f < 100 && s.w().get(h); ++f) {
    EXPECT_LE(n.bbox().l, kStageW + 64);
    if (n.bbox().l >= kStageW) seen_beyond_edge = true;
    s.run();
  }
  EXPECT_EQ(s.w().get(h), nullptr);
  EXPECT_TRUE(seen_beyond_edge);
}

}  // namespace
}  // namespace game::testing
