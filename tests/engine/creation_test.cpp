// Creation: the create handler runs at once, so the creator's writes win; an instance made during
// a phase joins the later phases of that frame and steps first in the next one.
#include "fixture.hpp"

namespace kt {
namespace {

TEST_F(engine_test, CreateRunsTheHandlerAtOnceAndTheCreatorsWritesWin) {
  probe* p = w.create<probe>(3, 4);
  EXPECT_EQ(take_log(), strings{"create:"});
  EXPECT_EQ(p->value, kCreateValue);
  EXPECT_EQ(p->x, 3);
  EXPECT_EQ(p->y, 4);

  constexpr int kCreatorValue = 42;
  p->value = kCreatorValue;
  run(2);
  EXPECT_EQ(p->value, kCreatorValue);
}

// The newcomer overlaps a block and has a one-frame picture, so it shows up in every phase it
// takes part in. It is of the creator's own type, which the phase is still walking.
TEST_F(engine_test, InstanceMadeDuringAPhaseJoinsOnlyTheLaterPhases) {
  struct row {
    const char* phase;
    strings this_frame;
  };
  const row rows[] = {
      {"step", {"collision", "end_step", "animation_end", "draw", "screen"}},
      {"collision", {"end_step", "animation_end", "draw", "screen"}},
      {"end_step", {"animation_end", "draw", "screen"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.phase);
    w.create<block>(0, 0);
    probe& maker = spawn("maker");
    maker.sprite_index = spr_box16;
    bool made = false;
    maker.hook = [&](probe&, std::string_view ev) {
      if (ev != r.phase || made) return;
      made = true;
      spawn("new").sprite_index = spr_box16;
      EXPECT_EQ(log.back(), "create:");  // the handler ran before create returned
    };
    take_log();
    run();
    EXPECT_EQ(events_of(take_log(), "new"), r.this_frame);
    run();
    const auto next = events_of(take_log(), "new");
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "step");
    w.destroy_all(family(fam_group));
    w.destroy_all(eng::of<block>());
    run();
  }
}

}  // namespace
}  // namespace kt
