// Entering an area starts from a still backdrop, whatever shook it on the last screen.
#include <gtest/gtest.h>

#include "flow_fixture.hpp"

namespace game::testing {
namespace {

TEST(AreaStart, TheBackdropShakeStartsAtZero) {
  flow_game g;
  g.w().gs.g_shake = 5;  // a shell was exploding when the last stage ended
  g.w().start(g.w().find_screen("Elita_screen00"));
  EXPECT_EQ(g.w().gs.g_shake, 0);
}

}  // namespace
}  // namespace game::testing
