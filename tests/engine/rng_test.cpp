// The seeded generator replays exactly and covers its ranges; looks draw from a generator of their own.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/rng.hpp"
#include "fixture.hpp"

namespace {

// Each round mixes all three kinds of draw, so two vectors of 3n entries match only when the
// generators agree after integers, fractions and odds alike.
std::vector<double> draws(eng::rng& g, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(static_cast<double>(g.irandom(-1000, 1000)));
    out.push_back(g.random_range(2, 5));
    out.push_back(g.chance(1, 3));
  }
  return out;
}

TEST(rng, SameSeedSameSequence) {
  constexpr int kDraws = 200;
  eng::rng a(77), b(77), c(78);
  const auto first = draws(a, kDraws);
  EXPECT_EQ(first, draws(b, kDraws));
  EXPECT_NE(first, draws(c, kDraws));
  // By now b has spent 200 rounds, so the match below shows that reseeding drops the state reached
  // and starts as a new generator does.
  b.reseed(77);
  EXPECT_EQ(first, draws(b, kDraws));
}

TEST(rng, IrandomCoversBothEndsAndNothingOutside) {
  struct row {
    long long a, b;
  };
  // {3, 3} has a single possible value, and {5, 1} gives its ends in reverse order.
  constexpr row rows[] = {{0, 1}, {-2, 2}, {3, 3}, {5, 1}, {0, 9}};
  constexpr int kDraws = 4000;
  eng::rng g(9);
  for (const row& r : rows) {
    const long long lo = std::min(r.a, r.b), hi = std::max(r.a, r.b);
    std::set<long long> seen;
    for (int i = 0; i < kDraws; ++i) {
      const long long v = g.irandom(r.a, r.b);
      ASSERT_TRUE(v >= lo && v <= hi) << v << " from " << r.a << ".." << r.b;
      seen.insert(v);
    }
    // Every value seen passed the bounds check, so a full count means that none was missed: -2..2
    // must give 2 + 2 + 1 = 5.
    EXPECT_EQ(static_cast<long long>(seen.size()), hi - lo + 1) << r.a << ".." << r.b;
  }
}

TEST(rng, RandomRangeStaysInsideAndChanceHasItsOdds) {
  constexpr int kDraws = 20000;
  eng::rng g(4);
  int heads = 0;
  for (int i = 0; i < kDraws; ++i) {
    const double v = g.random_range(-3, 7);
    ASSERT_TRUE(v >= -3 && v < 7) << v;
    heads += g.chance(1, 2);
    ASSERT_FALSE(g.chance(0, 5));
    ASSERT_TRUE(g.chance(5, 5));
  }
  // The margin is 400 heads in 20000, over five standard deviations of a fair coin (about 71).
  EXPECT_NEAR(static_cast<double>(heads) / kDraws, 0.5, 0.02);
}

// Two worlds with one seed: drawing looks in one of them leaves its game generator's sequence alone.
TEST(rng, CosmeticDrawsDoNotDisturbTheGameGenerator) {
  const eng::type_registry types = kt::make_types();
  eng::services svc{};
  std::vector<std::string> log;
  kt::test_world plain(types, svc, log), pretty(types, svc, log);
  for (int i = 0; i < 100; ++i) {
    (void)pretty.cosmetic().irandom(0, 10);
    (void)pretty.cosmetic().random_range(0, 1);
    ASSERT_EQ(plain.random().irandom(0, 1 << 30), pretty.random().irandom(0, 1 << 30)) << "draw " << i;
  }
}

}  // namespace
