// Destruction: the destroy handler runs at once and may create; the dead instance is skipped by
// every later phase and query of that frame, and freed when the frame ends.
#include <algorithm>
#include <functional>

#include "fixture.hpp"

namespace kt {
namespace {

TEST_F(engine_test, DestroyRunsTheHandlerAtOnceAndItMayCreate) {
  probe& killer = spawn("killer");
  probe& victim = spawn("victim");
  victim.hook = [this](probe&, std::string_view ev) {
    if (ev == "destroy") spawn("heir").sprite_index = spr_box16;
  };
  killer.hook = [&](probe&, std::string_view ev) {
    if (ev == "step") victim.destroy();
  };
  w.create<block>(0, 0);
  take_log();
  run();
  const strings got = take_log();
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(strings(got.begin(), got.begin() + 3), (strings{"step:killer", "destroy:victim", "create:"}));
  // The victim died before its own turn in the same phase; the heir joins the later phases.
  EXPECT_EQ(events_of(got, "victim"), (strings{"destroy", "free"}));
  EXPECT_EQ(events_of(got, "heir"), (strings{"collision", "end_step", "animation_end", "draw", "screen"}));
}

// Each query is asked twice, before the deaths (where it must see a victim, so the check can
// fail) and in a later phase of the same frame (where it must not).
TEST_F(engine_test, DeadInstanceIsSkippedByEveryLaterPhaseAndQuery) {
  constexpr double kVx = 200, kVy = 100;
  probe& victim = spawn("victim", kVx, kVy);
  victim.sprite_index = spr_box16;
  block& ground = *w.create<block>(kVx, kVy);
  const eng::handle victim_handle = victim.self();
  probe& killer = spawn("killer");
  probe_late& observer = spawn<probe_late>("observer", 0, 300);
  observer.sprite_index = spr_box16;
  const int alive_before = w.instance_count();

  struct query {
    const char* what;
    std::function<bool()> sees_victim;
  };
  auto meets = [&](eng::kind k) { return observer.place_meeting(kVx, kVy, k); };
  const query queries[] = {
      {"count", [&] { return w.count(eng::of<probe>()) == 2; }},
      {"exists", [&] { return w.exists(eng::of<block>()); }},
      {"family count", [&] { return w.count(family(fam_group)) == 3; }},
      {"first", [&] { return w.first(family(fam_group)) == &victim; }},
      {"nearest", [&] { return w.nearest(eng::of<probe>(), kVx, kVy) == &victim; }},
      {"each", [&] {
         bool seen = false;
         w.each(family(fam_group), [&](eng::instance& i) { seen |= &i == &victim; });
         return seen;
       }},
      {"handle", [&] { return w.get(victim_handle) != nullptr; }},
      {"place_meeting", [&] { return meets(eng::of<probe>()); }},
      {"place_meeting grid", [&] { return meets(eng::of<block>()); }},
      {"collision_point", [&] { return w.collision_point(kVx + 1, kVy + 1, eng::of<block>()) == &ground; }},
      {"instance_count", [&] { return w.instance_count() == alive_before; }},
  };
  for (const query& q : queries) EXPECT_TRUE(q.sees_victim()) << q.what;

  bool asked = false;
  killer.hook = [&](probe&, std::string_view ev) {
    if (ev != "step") return;
    victim.destroy();
    ground.destroy();
  };
  observer.hook = [&](probe&, std::string_view ev) {
    if (ev != "end_step") return;
    asked = true;
    for (const query& q : queries) EXPECT_FALSE(q.sees_victim()) << q.what;
    EXPECT_EQ(std::count(log.begin(), log.end(), "free:victim"), 0) << "freed before the frame ended";
  };
  take_log();
  run();
  EXPECT_TRUE(asked);
  EXPECT_EQ(events_of(take_log(), "victim"), (strings{"step", "destroy", "free"}));
}

}  // namespace
}  // namespace kt
