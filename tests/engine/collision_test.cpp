// The collision phase: each registered kind, each overlapping instance once, with the kind it
// was registered as; deaths inside the phase take effect at once.
#include "fixture.hpp"

namespace kt {
namespace {

TEST_F(engine_test, CollisionReportsEachOverlapOnceWithItsKind) {
  eng::instance& wide = *w.create<block>(-100, -100);
  wide.image_xscale = wide.image_yscale = 20;  // spans many grid cells
  eng::instance& item = *w.create<pickup>(0, 0);
  probe& p = spawn("p");
  p.sprite_index = spr_box16;
  run();
  ASSERT_EQ(p.hits.size(), 2u);
  EXPECT_EQ(p.hits[0].other, wide.id());
  EXPECT_EQ(p.hits[0].as, eng::of<block>());
  EXPECT_EQ(p.hits[1].other, item.id());
  EXPECT_EQ(p.hits[1].as, family(fam_item));
}

TEST_F(engine_test, InstanceDestroyedInTheCollisionPhaseIsNotMetAgain) {
  w.create<pickup>(0, 0);
  probe& first = spawn("first");
  probe& second = spawn("second");
  first.sprite_index = second.sprite_index = spr_box16;
  first.hook = [&](probe&, std::string_view ev) {
    if (ev == "collision") w.first(family(fam_item))->destroy();
  };
  run();
  EXPECT_EQ(first.hits.size(), 1u);
  EXPECT_TRUE(second.hits.empty());
}

// A handler that breaks a block and then asks the grid a question makes the grid rebuild while
// the phase is still walking it; the blocks not yet visited must still be met.
TEST_F(engine_test, GridRebuiltDuringTheCollisionPhaseLosesNoOverlap) {
  constexpr int kBlocks = 4;
  for (int i = 0; i < kBlocks; ++i) w.create<block>(i * 4.0, 0);
  probe& p = spawn("p");
  p.sprite_index = spr_box16;
  p.hook = [&](probe& self, std::string_view ev) {
    if (ev != "collision") return;
    eng::instance* broken = nullptr;
    w.each(eng::of<block>(), [&](eng::instance& b) {
      if (!broken && b.id() == self.hits.back().other) broken = &b;
    });
    broken->destroy();
    (void)self.place_meeting(self.x, self.y + 1, eng::of<block>());
  };
  run();
  EXPECT_EQ(p.hits.size(), static_cast<std::size_t>(kBlocks));
  EXPECT_EQ(w.count(eng::of<block>()), 0);
}

// Blocks millions of pixels out, or millions of pixels wide, keep the grid small and are met
// where they are; between them there is nothing.
TEST_F(engine_test, FarAndHugeBlocksAreMetWithoutABigGrid) {
  constexpr double kFar = 1e7;
  constexpr int kHuge = 200;  // each 1.6 million pixels a side
  w.create<block>(0, 0);
  w.create<block>(kFar, kFar);
  w.create<block>(-kFar, 0);
  for (int i = 0; i < kHuge; ++i) {
    eng::instance& b = *w.create<block>(3e6, 3e6 + i);
    b.image_xscale = b.image_yscale = 1e5;
  }
  probe& p = spawn("p");
  p.sprite_index = spr_box16;
  struct spot {
    double x, y;
    bool met;
  };
  for (const spot& s : {spot{0, 0, true}, spot{kFar + 8, kFar + 8, true}, spot{-kFar, 0, true}, spot{4e6, 4e6, true},
                        spot{5e4, 5e4, false}, spot{kFar, 0, false}, spot{-kFar, kFar, false}})
    EXPECT_EQ(p.place_meeting(s.x, s.y, eng::of<block>()), s.met) << s.x << ", " << s.y;
}

}  // namespace
}  // namespace kt
