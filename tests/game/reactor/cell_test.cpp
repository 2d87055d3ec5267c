// Energy cells: what picking one up gives, how long one waits, and the generators that keep
// exactly one in the room at their fixed spots.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/registry.hpp"
#include "fixture.hpp"
#include "game/reactor/energy_generator.hpp"

namespace game {
namespace {

using testing::kSecond;
using testing::reactor_game;

// The hero and the cell share this point, so they overlap from the start and one frame is enough
// for the pickup.
constexpr double kCellX = 100, kCellY = 100;

struct pickup_case {
  const char* name;
  int battery;  // before the frame
  int after;    // after the frame's drain and the cell
};

// The frame's drain comes before the cell. 50 s loses a frame, gains 10 s and ends one frame under
// the cap; 59 s would reach 69 s less a frame, so it is cut to 60 s, and a full battery gets its
// drained frame back.
const pickup_case kPickups[] = {
    {"FiftyNineBecomesSixtyNotSixtyNine", 59 * kSecond, 60 * kSecond},
    {"ElevenBecomesTwentyOne", 11 * kSecond, 21 * kSecond - 1},
    {"FiftyBecomesAlmostSixty", 50 * kSecond, 60 * kSecond - 1},
    {"FullStaysFull", 60 * kSecond, 60 * kSecond},
};

class CellPickup : public ::testing::TestWithParam<pickup_case> {};

TEST_P(CellPickup, AddsTenSecondsOfBatteryCappedAtSixty) {
  const pickup_case& c = GetParam();
  reactor_game g;
  engine& e = g.add_engine();
  bar& b = g.add_bar();
  g.add_hero(kCellX, kCellY);
  g.add_cell(kCellX, kCellY);
  e.reactor_tim = c.battery;
  g.gs().score = 40;
  g.run(1);
  EXPECT_EQ(e.reactor_tim, c.after);
  EXPECT_EQ(g.gs().score, 45);
  // The gain varies from 6 to 10, so only a range can be checked here; the test over many seeds
  // pins each value.
  EXPECT_GE(b.energy_weapon, 106);
  EXPECT_LE(b.energy_weapon, 110);
  EXPECT_FALSE(g.w().exists(eng::of<energy_obj>()));
  const auto& started = g.w().sound().started_this_frame();
  EXPECT_EQ(std::count(started.begin(), started.end(), art::snd("snd_pik4")), 1);
}

INSTANTIATE_TEST_SUITE_P(Reactor, CellPickup, ::testing::ValuesIn(kPickups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellPickup, IsSilentWithoutSoundEffects) {
  reactor_game g;
  g.gs().sfx_on = 0;
  g.add_hero(kCellX, kCellY);
  g.add_cell(kCellX, kCellY);
  g.run(1);
  EXPECT_FALSE(g.w().exists(eng::of<energy_obj>()));
  EXPECT_TRUE(g.w().sound().started_this_frame().empty());
}

// 97 and a cell: anything from 103 to 107, kept above 100, and the gauge full.
TEST(CellPickup, WeaponEnergyGainsSixToTenWithNoUpperLimit) {
  // One game shows a single gain, so the results of 60 seeds are gathered; comparing the whole set
  // proves both limits and every value between.
  std::set<int> gains;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    reactor_game g(eng::platform_kind::desktop, seed);
    bar& b = g.add_bar();
    b.energy_weapon = 97;
    g.add_hero(kCellX, kCellY);
    g.add_cell(kCellX, kCellY);
    // The bar steps before the cell is taken, so it first sees the raised energy in the second
    // frame, where an upper clamp would show.
    g.run(2);
    const double gain = b.energy_weapon - 97;
    // The cast drops fractions, so a gain of 6.5 fails here instead of entering the set as 6.
    ASSERT_EQ(gain, static_cast<int>(gain)) << "seed " << seed;
    gains.insert(static_cast<int>(gain));
    EXPECT_EQ(b.eng_bar, 10);
  }
  EXPECT_EQ(gains, (std::set<int>{6, 7, 8, 9, 10}));
}

TEST(Cell, VanishesAfterSixSecondsUntouched) {
  reactor_game g;
  g.add_cell(kCellX, kCellY);
  g.run(6 * kSecond - 1);
  EXPECT_TRUE(g.w().exists(eng::of<energy_obj>()));
  g.run(1);
  EXPECT_FALSE(g.w().exists(eng::of<energy_obj>()));
}

struct generator_case {
  const char* type;
  std::vector<std::pair<double, double>> spots;
};

const generator_case kGenerators[] = {
    {"energy_generator_lv1", {{96, 112}, {286, 48}, {448, 112}, {480, 256}, {80, 256}}},
    {"energy_generator_lv2", {{160, 64}, {288, 128}, {416, 272}, {160, 272}, {288, 188}, {416, 64}}},
    {"energy_generator_lv4", {{176, 256}, {464, 256}, {306, 186}, {162, 122}, {416, 122}, {320, 48}}},
    {"energy_generator_lv5", {{128, 272}, {416, 272}, {272, 192}, {208, 40}, {448, 160}, {330, 48}}},
};

// The spot a cell stands for: cells appear one pixel below it.
std::pair<double, double> spot_of(const energy_obj& c) { return {c.x, c.y - 1}; }

class CellGenerator : public ::testing::TestWithParam<generator_case> {};

TEST_P(CellGenerator, KeepsExactlyOneCellOnItsSpots) {
  const generator_case& c = GetParam();
  reactor_game g;
  g.w().create(g.w().types().find(c.type), 0, 0);
  std::set<std::pair<double, double>> seen;
  // Left alone for a few lifetimes, then taken every frame.
  for (int f = 0; f < 3 * 6 * kSecond + 60; ++f) {
    g.run(1);
    // This holds in the very first frame and in the one after a cell goes, so a replacement may
    // not come a frame late.
    ASSERT_EQ(g.w().count(eng::of<energy_obj>()), 1) << "frame " << f;
    const energy_obj& cell = *g.w().first_of<energy_obj>();
    const auto spot = spot_of(cell);
    ASSERT_NE(std::find(c.spots.begin(), c.spots.end(), spot), c.spots.end())
        << "frame " << f << " at " << cell.x << ", " << cell.y;
    seen.insert(spot);
    // Destroying the cell after the checks forces a new one in each following frame, far more
    // draws than one every six seconds gives.
    if (f >= 3 * 6 * kSecond) g.w().first_of<energy_obj>()->destroy();
  }
  // Each spot in the set passed the lookup above, so equal sizes mean equal sets, as long as the
  // table repeats no spot.
  EXPECT_EQ(seen.size(), c.spots.size());  // every spot comes up
}

INSTANTIATE_TEST_SUITE_P(Reactor, CellGenerator, ::testing::ValuesIn(kGenerators),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace game
