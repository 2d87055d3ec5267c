// The tolerant real: sums of small steps meet the whole-number marks that game logic tests for.
#include <gtest/gtest.h>

#include "engine/real.hpp"

namespace {

TEST(real, StepsOfATenthAndATwentiethReachOne) {
  struct row {
    double step;
    int steps;
  };
  constexpr row rows[] = {{0.1, 10}, {0.05, 20}, {1.0 / 30, 30}};
  for (const row& r : rows) {
    // The loop tests t < 1 with the tolerant comparison. Ten plain additions of 0.1 give
    // 0.9999999999999999, which as a double is still below 1 and would cost an eleventh step.
    eng::real t = 0;
    int taken = 0;
    while (t < 1) t += r.step, ++taken;
    EXPECT_EQ(taken, r.steps) << r.step;
    EXPECT_TRUE(t == 1) << r.step;
    EXPECT_TRUE(t >= 1 && t <= 1 && !(t > 1) && !(t < 1)) << r.step;
  }
  double plain = 0;
  for (int i = 0; i < 10; ++i) plain += 0.1;
  EXPECT_NE(plain, 1.0) << "plain doubles miss the mark, which is why the real exists";
}

TEST(real, ValuesCloserThanTheToleranceAreEqual) {
  struct row {
    double a, b;
    bool eq, lt, gt;
  };
  // The rows close in on the tolerance from both sides: a gap of 0.9e-5 is equal, one of 1.1e-5 is
  // not. Swapped operands show that the order doesn't matter.
  constexpr row rows[] = {
      {1, 1 + 0.9e-5, true, false, false},
      {1 + 0.9e-5, 1, true, false, false},
      {1, 1 + 1.1e-5, false, true, false},
      {1 + 1.1e-5, 1, false, false, true},
      {0.5, 0.5, true, false, false},
      {-2, -2 - 0.5e-5, true, false, false},
  };
  for (const row& r : rows) {
    const eng::real a = r.a, b = r.b;
    EXPECT_EQ(a == b, r.eq) << r.a << " vs " << r.b;
    EXPECT_EQ(a < b, r.lt) << r.a << " vs " << r.b;
    EXPECT_EQ(a > b, r.gt) << r.a << " vs " << r.b;
    EXPECT_EQ(a <= b, r.eq || r.lt) << r.a << " vs " << r.b;
    EXPECT_EQ(a >= b, r.eq || r.gt) << r.a << " vs " << r.b;
    // Mixed comparisons must apply the same tolerance whichever side holds the plain number.
    EXPECT_EQ(a < r.b, r.lt) << "against a plain number";
    EXPECT_EQ(r.a > b, r.gt) << "a plain number against a real";
  }
}

}  // namespace
