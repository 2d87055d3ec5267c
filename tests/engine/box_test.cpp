// Collision boxes: half-open, scaled and mirrored about the origin, never rotated; place_meeting
// tests the box moved to the point asked; the grid answers as a plain scan would.
#include <algorithm>
#include <array>
#include <iterator>
#include <set>

#include "fixture.hpp"

namespace kt {
namespace {

constexpr double kBlockX = 100, kBlockY = 100, kSide = 16;  // spr_box16 covers [x, x+16)

TEST_F(engine_test, BoxesAreHalfOpen) {
  struct row {
    const char* what;
    double x, y;
    bool overlaps;
  };
  // The block covers [100, 116) on both axes and the probe's box is the same size. At y = 84 the
  // probe ends at 100 and shares nothing with the block; at 84.001 it reaches a thousandth of a
  // pixel inside.
  constexpr row rows[] = {
      {"feet exactly on the top", kBlockX, kBlockY - kSide, false},
      {"one pixel lower", kBlockX, kBlockY - kSide + 1, true},
      {"a hair lower", kBlockX, kBlockY - kSide + 0.001, true},
      {"against the left side", kBlockX - kSide, kBlockY, false},
      {"half a pixel into the left side", kBlockX - kSide + 0.5, kBlockY, true},
      {"against the right side", kBlockX + kSide, kBlockY, false},
      {"against the bottom", kBlockX, kBlockY + kSide, false},
      {"a hair inside the bottom", kBlockX, kBlockY + kSide - 0.001, true},
  };
  w.create<block>(kBlockX, kBlockY);
  probe& p = spawn("p", 300, 300);
  p.sprite_index = spr_box16;
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // The probe stands well clear of the block while asking, so a true answer has to come from the
    // point asked about and not from its position.
    p.x = 300, p.y = 300;
    EXPECT_EQ(p.place_meeting(r.x, r.y, eng::of<block>()), r.overlaps);
    p.x = r.x, p.y = r.y;
    // Hits pile up from frame to frame, so those of the previous row must go before the phase runs
    // again.
    p.hits.clear();
    run();
    EXPECT_EQ(!p.hits.empty(), r.overlaps) << "collision phase";
  }
}

TEST_F(engine_test, BoxIsScaledAndMirroredAboutTheOriginAndNeverRotated) {
  // spr_odd: origin (4, 2), pixels 1..9 x 0..5, so the box spans [-3, 6) x [-2, 4) about the origin.
  struct row {
    eng::sprite_id sprite, mask;
    double xs, ys, angle;
    eng::box expected;
  };
  // A negative scale swaps the edges. With scales -2 and 0.5, [-3, 6) becomes [-12, 6) and [-2, 4)
  // becomes [-1, 2); added to the position (100, 50) that gives 88 to 106 and 49 to 52.
  constexpr row rows[] = {
      {spr_odd, eng::no_sprite, 1, 1, 0, {97, 48, 106, 54}},
      {spr_odd, eng::no_sprite, 2, 3, 0, {94, 44, 112, 62}},
      {spr_odd, eng::no_sprite, -1, 1, 0, {94, 48, 103, 54}},
      {spr_odd, eng::no_sprite, 1, -1, 0, {97, 46, 106, 52}},
      {spr_odd, eng::no_sprite, -2, 0.5, 0, {88, 49, 106, 52}},
      {spr_odd, eng::no_sprite, 1, 1, 90, {97, 48, 106, 54}},
      {spr_box16, spr_odd, 1, 1, 0, {97, 48, 106, 54}},  // the mask, not the picture
  };
  probe& p = spawn("p", 100, 50);
  for (const row& r : rows) {
    p.sprite_index = r.sprite;
    p.mask_index = r.mask;
    p.image_xscale = r.xs;
    p.image_yscale = r.ys;
    p.image_angle = r.angle;
    ASSERT_TRUE(p.has_box());
    const eng::box b = p.bbox();
    EXPECT_EQ((std::array{b.l, b.t, b.r, b.b}), (std::array{r.expected.l, r.expected.t, r.expected.r, r.expected.b}))
        << "scale " << r.xs << ", " << r.ys << " angle " << r.angle;
  }
}

TEST_F(engine_test, PlaceMeetingUsesTheMovedBoxAndExcludesItself) {
  probe& a = spawn("a", 0, 0);
  probe& b = spawn("b", 40, 0);
  a.sprite_index = b.sprite_index = spr_box16;
  EXPECT_FALSE(a.place_meeting(a.x, a.y, eng::of<probe>())) << "an instance never meets itself";
  // At x = 30 the box of a covers [30, 46) and reaches into b, which starts at 40. At x = 24 it
  // ends exactly there and does not meet it.
  EXPECT_TRUE(a.place_meeting(30, 0, eng::of<probe>()));
  EXPECT_EQ(a.instance_place(30, 0, eng::of<probe>()), &b);
  EXPECT_FALSE(a.place_meeting(24, 0, eng::of<probe>()));
  EXPECT_FALSE(b.place_meeting(0, 20, eng::of<probe>()));
}

// Wherever the instance stands, asking about a whole-pixel spot gives that spot's exact box:
// moving the current box there by the difference would round and make touching boxes overlap.
TEST_F(engine_test, PlaceMeetingFromAFractionalPositionIsExact) {
  constexpr int kTrials = 2000;
  w.create<block>(kBlockX, kBlockY);
  probe& p = spawn("p");
  p.sprite_index = spr_box16;
  // A fixed seed makes a failing position come up again on the next run.
  eng::rng pick(11);
  for (int i = 0; i < kTrials; ++i) {
    p.x = pick.random_range(0, 300);
    p.y = pick.random_range(0, 300);
    ASSERT_FALSE(p.place_meeting(kBlockX, kBlockY - kSide, eng::of<block>())) << p.x << ", " << p.y;
    ASSERT_FALSE(p.place_meeting(kBlockX - kSide, kBlockY, eng::of<block>())) << p.x << ", " << p.y;
    ASSERT_TRUE(p.place_meeting(kBlockX, kBlockY - kSide + 1, eng::of<block>())) << p.x << ", " << p.y;
  }
}

// Sets up random scenes and compares the world's collision queries with a direct test of the
// blocks one by one.
class grid_test : public engine_test {
 protected:
  // Mixes mirrored, enlarged and shrunken boxes: a side of 16 pixels becomes anything from 4 to
  // 48.
  static constexpr double kScales[] = {1, 2, 0.5, -1, -3, 0.25};

  void scatter(eng::instance& i) {
    // Starting below zero puts some instances at negative coordinates as well.
    i.x = pick.random_range(-50, field_w);
    i.y = pick.random_range(-50, field_h);
    i.image_xscale = kScales[pick.irandom(0, std::size(kScales) - 1)];
    i.image_yscale = kScales[pick.irandom(0, std::size(kScales) - 1)];
  }
  // The reference answer, found by testing each active block's box directly. The set keeps the ids
  // in ascending order, which the collision phase test relies on for its comparison.
  std::set<std::uint32_t> brute_overlaps(const eng::box& b) {
    std::set<std::uint32_t> ids;
    w.each(eng::of<block>(), [&](eng::instance& k) {
      if (k.bbox().overlaps(b)) ids.insert(k.id());
    });
    return ids;
  }
  // Returns how many trials met a block, so a caller can tell the scene is not empty.
  int compare_queries(probe& p, int trials) {
    int met = 0;
    for (int i = 0; i < trials; ++i) {
      scatter(p);
      const auto want = brute_overlaps(p.bbox());
      met += !want.empty();
      EXPECT_EQ(p.place_meeting(p.x, p.y, eng::of<block>()), !want.empty()) << "trial " << i;
      // Several blocks may overlap and the choice among them is open, so any member of the
      // expected set will do.
      if (eng::instance* got = p.instance_place(p.x, p.y, eng::of<block>())) {
        EXPECT_TRUE(want.contains(got->id()));
      }
      EXPECT_EQ(w.collision_box(p.bbox(), eng::of<block>()) != nullptr, !want.empty());
      // The position of p can lie outside a block that its box overlaps, so the point query needs
      // a scan of its own.
      bool inside = false;
      w.each(eng::of<block>(), [&](eng::instance& k) { inside |= k.bbox().contains(p.x, p.y); });
      EXPECT_EQ(w.collision_point(p.x, p.y, eng::of<block>()) != nullptr, inside) << "trial " << i;
      // One wrong answer is enough; going on could print thousands more.
      if (HasFailure()) break;
    }
    return met;
  }
  // Shared by all calls to scatter, so adding or reordering calls changes the scene that follows.
  eng::rng pick{5};
  // Variables rather than constants, so that a test can shrink the field to crowd it.
  double field_w = 2000, field_h = 1000;
};

TEST_F(grid_test, GridAnswersAsALinearScan) {
  constexpr int kBlocks = 400, kTrials = 3000;
  std::vector<eng::instance*> blocks;
  for (int i = 0; i < kBlocks; ++i) {
    blocks.push_back(w.create<block>(0, 0));
    scatter(*blocks.back());
  }
  probe& p = spawn("p");
  p.sprite_index = spr_odd;
  EXPECT_GT(compare_queries(p, kTrials), kTrials / 20);

  // Change the set: the grid must follow deaths and deactivations.
  for (std::size_t i = 0; i < blocks.size(); i += 3) blocks[i]->destroy();
  // Of the 400 blocks 134 are destroyed and 133 deactivated, which leaves 133 active.
  for (std::size_t i = 1; i < blocks.size(); i += 3) w.deactivate(*blocks[i]);
  // The demand drops from more than 150 meetings to more than 60, as about a third of the blocks
  // are left.
  EXPECT_GT(compare_queries(p, kTrials), kTrials / 50);
}

TEST_F(grid_test, CollisionPhaseMeetsEachOverlappingBlockOnce) {
  constexpr int kBlocks = 300, kProbes = 60;
  // The smaller field makes it likely that a probe overlaps several blocks at once.
  field_w = 500, field_h = 400;
  for (int i = 0; i < kBlocks; ++i) scatter(*w.create<block>(0, 0));
  std::vector<probe*> probes;
  for (int i = 0; i < kProbes; ++i) {
    probes.push_back(&spawn("p" + std::to_string(i)));
    probes.back()->sprite_index = spr_odd;
    scatter(*probes.back());
  }
  run();
  int overlaps = 0;
  for (probe* p : probes) {
    std::vector<std::uint32_t> got;
    for (const hit& h : p->hits) {
      EXPECT_EQ(h.as, eng::of<block>());
      got.push_back(h.other);
    }
    // The order of the hits is not under test, so they are sorted to match the set. Duplicates
    // stay in the list, and a block met twice therefore makes the comparison fail.
    std::sort(got.begin(), got.end());
    const auto want = brute_overlaps(p->bbox());
    EXPECT_EQ(got, std::vector<std::uint32_t>(want.begin(), want.end())) << p->name;
    overlaps += static_cast<int>(want.size());
  }
  EXPECT_GT(overlaps, kProbes / 2) << "the scene should hold many overlaps";
}

}  // namespace
}  // namespace kt
