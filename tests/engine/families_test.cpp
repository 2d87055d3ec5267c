// Queries by type or by family: exists, count, first, nearest and each, in the global order.
#include "fixture.hpp"

namespace kt {
namespace {

// Turns a query result into text the tables can hold. A probe_late passes the cast too, since it
// derives from probe, so both kinds show their spawned names; a null result becomes "none".
std::string name_of(const eng::instance* i) {
  if (!i) return "none";
  if (auto* p = dynamic_cast<const probe*>(i)) return p->name;
  return std::string(i->type_name());
}

TEST_F(engine_test, QueriesByTypeOrFamilyFollowTheGlobalOrder) {
  // Created out of type order: the family still lists probes before late probes.
  spawn<probe_late>("late", 100, 0);
  spawn("p1", 50, 0);
  spawn("p2", 10, 0);
  w.create<pickup>(0, 0);
  struct row {
    const char* what;
    eng::kind k;
    int count;
    std::string first;
    double near_x;
    std::string nearest;
    strings each;
  };
  // In the group row, seen from x = 90, late is 10 away, p1 40 and p2 80, so nearest gives late
  // while first still gives p1. From x = 20, p2 is 10 away and p1 30, so these two answers differ
  // for probes as well.
  const row rows[] = {
      {"probe", eng::of<probe>(), 2, "p1", 20, "p2", {"p1", "p2"}},
      {"probe_late", eng::of<probe_late>(), 1, "late", 0, "late", {"late"}},
      {"group", family(fam_group), 3, "p1", 90, "late", {"p1", "p2", "late"}},
      {"item", family(fam_item), 1, "pickup", 90, "pickup", {"pickup"}},
      {"solid", family(fam_solid), 0, "none", 0, "none", {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(w.count(r.k), r.count);
    EXPECT_EQ(w.exists(r.k), r.count > 0);
    EXPECT_EQ(name_of(w.first(r.k)), r.first);
    EXPECT_EQ(name_of(w.nearest(r.k, r.near_x, 0)), r.nearest);
    strings seen;
    w.each(r.k, [&](eng::instance& i) { seen.push_back(name_of(&i)); });
    EXPECT_EQ(seen, r.each);
  }
}

TEST_F(engine_test, NearestSkipsTheExcludedInstance) {
  probe& a = spawn("a", 0, 0);
  spawn("b", 30, 0);
  EXPECT_EQ(name_of(w.nearest(eng::of<probe>(), 1, 0)), "a");
  // Without a, which is 1 away, b wins at a distance of 29.
  EXPECT_EQ(name_of(w.nearest(eng::of<probe>(), 1, 0, &a)), "b");
}

// Counts are kept up to date incrementally; compare them with a plain count after every change.
TEST_F(engine_test, CountsStayRightThroughCreateDestroyAndDeactivate) {
  constexpr int kOps = 600;
  const eng::kind kinds[] = {eng::of<probe>(), eng::of<probe_late>(), eng::of<block>(), eng::of<pickup>(),
                             family(fam_group), family(fam_item), family(fam_solid)};
  const int type_ids[] = {eng::type_tag<probe>::id, eng::type_tag<probe_late>::id, eng::type_tag<block>::id,
                          eng::type_tag<pickup>::id};
  // Handles, not pointers: a destroyed instance is freed at the end of a frame, and its handle
  // then still reads as none.
  std::vector<eng::handle> made;
  eng::rng pick(3);
  for (int op = 0; op < kOps; ++op) {
    const auto roll = pick.irandom(0, 9);
    const auto which = made.empty() ? 0 : pick.irandom(0, static_cast<long long>(made.size()) - 1);
    eng::instance* target = made.empty() ? nullptr : w.get(made[static_cast<std::size_t>(which)]);
    // Rolls 0 to 3 create, 4 and 5 destroy, 6 and 7 deactivate, 8 and 9 activate. A dead handle
    // also leads to a create.
    if (roll < 4 || !target) {
      made.push_back(w.create(type_ids[pick.irandom(0, 3)], 0, 0)->self());
    } else if (roll < 6) {
      target->destroy();
    } else if (roll < 8) {
      w.deactivate(*target);
    } else {
      w.activate(*target);
    }
    // Frames are rare, so most checks run while destroyed instances still wait to be freed.
    if (op % 50 == 0) run();
    for (eng::kind k : kinds) {
      int plain = 0;
      w.each_alive([&](const eng::instance& i) { plain += i.active() && i.is_a(k); });
      ASSERT_EQ(w.count(k), plain) << "op " << op << " kind " << k.id << (k.family ? " (family)" : "");
    }
  }
}

}  // namespace
}  // namespace kt
