// Logic frames come at a fixed rate whatever the display does, and a stall is not raced through.
#include "platform/sdl/logic_clock.hpp"

#include <gtest/gtest.h>

namespace {

TEST(logic_clock, steps_at_its_rate_and_drops_a_long_stall) {
  plat::logic_clock clock(30, 4);
  struct step {
    double at;
    int due;
  };
  const step steps[] = {
      {10.0, 1},          // the first call runs a frame at once
      {10.0 + 1 / 60.0, 0},  // a display frame later: not yet
      {10.0 + 1 / 30.0, 1},
      {10.0 + 3 / 30.0 + 0.001, 2},
      {20.0, 4},  // ten seconds away: at most four, the rest forgotten
      {20.0 + 0.5 / 30.0, 0},
      {20.0 + 1 / 30.0, 1},
  };
  for (const auto& s : steps) EXPECT_EQ(clock.due_at(s.at), s.due) << s.at;
  clock.restart();  // back from the background: no catching up, and a full period to the next frame
  EXPECT_EQ(clock.due_at(100.0), 0);
  EXPECT_EQ(clock.due_at(100.0 + 0.5 / 30.0), 0);
  EXPECT_EQ(clock.due_at(100.0 + 1 / 30.0), 1);
}

}  // namespace
