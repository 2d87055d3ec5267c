// Handles: a handle to a destroyed instance reads as none, also once its slot holds another.
#include "fixture.hpp"

namespace kt {
namespace {

TEST_F(engine_test, HandleToADestroyedInstanceReadsAsNoneEvenAfterSlotReuse) {
  EXPECT_EQ(w.get(eng::no_handle), nullptr);
  probe& first = spawn("first");
  const eng::handle h = first.self();
  ASSERT_EQ(w.get(h), &first);
  EXPECT_EQ(w.get_as<probe>(h), &first);
  EXPECT_EQ(w.get_as<probe_late>(h), nullptr);  // the handle names a probe, not a late one

  first.destroy();
  EXPECT_EQ(w.get(h), nullptr);
  run();  // frees the slot
  probe& second = spawn("second");
  ASSERT_EQ(second.self().slot, h.slot) << "the test needs the slot to be reused";
  EXPECT_EQ(w.get(h), nullptr);
  EXPECT_EQ(w.get(second.self()), &second);
}

}  // namespace
}  // namespace kt
