// Deactivation: the instance keeps its state but no phase and no query sees it until it is
// activated again, by instance, by type or by family.
#include <algorithm>

#include "fixture.hpp"

namespace kt {
namespace {

TEST_F(engine_test, DeactivatedInstanceIsInvisibleAndKeepsItsState) {
  constexpr double kX = 64, kY = 32;
  constexpr int kValue = 42;
  w.create<block>(kX, kY);
  probe& d = spawn("d", kX, kY);
  d.sprite_index = spr_anim3;
  d.image_speed = 0.5;
  d.value = kValue;
  // A second type in the same family that stays active, so queries by family still have something
  // to find while those for probe come back empty.
  probe_late& other = spawn<probe_late>("other", 0, 200);
  other.sprite_index = spr_box16;
  run();
  // Kept to show that the frames spent deactivated do not advance the animation.
  const double index = d.image_index;

  w.deactivate(d);
  // Drops the events of the frame before, when d was still active.
  take_log();
  run(3);
  EXPECT_EQ(events_of(take_log(), "d"), strings{}) << "no phase runs a deactivated instance";
  EXPECT_FALSE(w.exists(eng::of<probe>()));
  EXPECT_EQ(w.count(family(fam_group)), 1);
  EXPECT_EQ(w.first(eng::of<probe>()), nullptr);
  EXPECT_EQ(w.nearest(family(fam_group), kX, kY), &other);
  EXPECT_FALSE(other.place_meeting(kX, kY, eng::of<probe>()));
  // One pixel in from the corner lies within the picture of d, so an empty answer is due to the
  // deactivation and not to a miss.
  EXPECT_EQ(w.collision_point(kX + 1, kY + 1, eng::of<probe>()), nullptr);
  int visited = 0;
  w.each(eng::of<probe>(), [&](eng::instance&) { ++visited; });
  EXPECT_EQ(visited, 0);
  EXPECT_EQ(w.get(d.self()), &d) << "its handle still reaches it";

  w.activate(d);
  EXPECT_EQ(d.value, kValue);
  EXPECT_EQ(d.x, kX);
  EXPECT_EQ(d.image_index, index);
  run();
  // There is no animation_end, because a three-frame picture at half speed does not wrap round in
  // this frame.
  EXPECT_EQ(events_of(take_log(), "d"), (strings{"step", "collision", "end_step", "draw", "screen"}));
  EXPECT_EQ(w.first(eng::of<probe>()), &d);
}

TEST_F(engine_test, DeactivatedOtherIsNotCollidedWith) {
  w.create<pickup>(0, 0);
  eng::instance& ground = *w.create<block>(0, 0);
  probe& p = spawn("p");
  p.sprite_index = spr_box16;
  // One is switched off through its family and the other by instance, and both ways have to hide
  // it from the collision phase.
  w.deactivate(family(fam_item));
  w.deactivate(ground);
  run();
  EXPECT_TRUE(p.hits.empty());
  EXPECT_FALSE(p.place_meeting(0, 0, eng::of<block>())) << "the grid forgets a deactivated block";
  w.activate(family(fam_item));
  w.activate(ground);
  run();
  // The pickup and the block are both met again, one hit each.
  EXPECT_EQ(p.hits.size(), 2u);
  EXPECT_TRUE(p.place_meeting(0, 0, eng::of<block>()));
}

TEST_F(engine_test, DeactivateAndActivateByTypeOrFamily) {
  struct row {
    const char* what;
    eng::kind k;
    int probes_left, items_left;
  };
  // The counts are taken per family. Deactivating the type probe leaves the probe_late instance,
  // while deactivating their family takes both.
  const row rows[] = {
      {"type", eng::of<probe>(), 1, 1},
      {"family", family(fam_group), 0, 1},
      {"other family", family(fam_item), 2, 0},
  };
  spawn("p");
  spawn<probe_late>("late");
  w.create<pickup>(0, 0);
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    w.deactivate(r.k);
    EXPECT_EQ(w.count(family(fam_group)), r.probes_left);
    EXPECT_EQ(w.count(family(fam_item)), r.items_left);
    take_log();
    run();
    // Each active instance steps once in the frame, so the step events must agree with the count
    // the query gave.
    EXPECT_EQ(static_cast<int>(std::count(log.begin(), log.end(), "step:p") + std::count(log.begin(), log.end(), "step:late")),
              r.probes_left);
    w.activate(r.k);
    // The rows share one scene, so it has to be whole again before the next row.
    EXPECT_EQ(w.count(family(fam_group)), 2);
    EXPECT_EQ(w.count(family(fam_item)), 1);
  }
}

}  // namespace
}  // namespace kt
