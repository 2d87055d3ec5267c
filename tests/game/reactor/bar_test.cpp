// The energy bar: weapon-energy segments, the floor at 0 for weapon energy and shared health,
// and the two gauges it draws for the current hero.
#include <gtest/gtest.h>

#include <string>

#include "art/registry.hpp"
#include "fixture.hpp"

namespace game {
namespace {

using testing::kSecond;
using testing::reactor_game;

struct energy_case {
  const char* name;
  double energy;
  double after;  // after the bar's step
  int segments;
};

const energy_case kEnergy[] = {
    {"Full", 100, 100, 10},
    {"AboveFullStaysAndShowsTen", 107, 107, 10},
    {"HalfAPointShowsOne", 0.5, 0.5, 1},
    {"ExactlyTenShowsOne", 10, 10, 1},
    {"JustOverTenShowsTwo", 10.5, 10.5, 2},
    // Sums of fractional spends land a hair above whole tens; they must not start a segment.
    {"RoundingAboveThirtyShowsThree", 10 * (0.1 + 0.2) * 10, 10 * (0.1 + 0.2) * 10, 3},
    {"EmptyShowsNone", 0, 0, 0},
    {"OverspentIsClampedToZero", -3, 0, 0},
};

class WeaponEnergy : public ::testing::TestWithParam<energy_case> {};

TEST_P(WeaponEnergy, GaugeShowsOneSegmentForEveryTenBegun) {
  const energy_case& c = GetParam();
  reactor_game g;
  bar& b = g.add_bar();
  b.energy_weapon = c.energy;
  b.eng_bar = 5;
  g.run(1);
  EXPECT_DOUBLE_EQ(b.energy_weapon, c.after);
  EXPECT_EQ(b.eng_bar, c.segments);
  const eng::sprite_id power = art::pic("sp_power_bar");
  int drawn = -1;
  for (const auto& d : g.w().draws().cmds())
    if (d.sprite == power) drawn = d.frame;
  EXPECT_EQ(drawn, c.segments);
}

INSTANTIATE_TEST_SUITE_P(Reactor, WeaponEnergy, ::testing::ValuesIn(kEnergy),
                         [](const auto& info) { return std::string(info.param.name); });

struct gauge_case {
  const char* name;
  int tipo2;
  double health;
  const char* picture;
  int frame;
};

const gauge_case kHealthGauges[] = {
    {"ElitaFull", 0, 24, "sp_energy_bar", 24},
    {"ZetaShowsTheWholePart", 1, 23.5, "sp_energy_z", 23},
    {"NevaUnderOneShowsNone", 2, 0.5, "sp_energy_n", 0},
    {"OniHalf", 3, 12, "sp_energy_o", 12},
    {"NickEmpty", 4, 0, "sp_energy_ni", 0},
    {"BelowZeroIsShownAsZero", 0, -5, "sp_energy_bar", 0},
};

class HealthGauge : public ::testing::TestWithParam<gauge_case> {};

TEST_P(HealthGauge, ShowsTheCurrentHerosGaugeUnderTheEnergyGauge) {
  const gauge_case& c = GetParam();
  reactor_game g;
  g.add_bar();
  g.gs().tipo2 = c.tipo2;
  g.gs().health = c.health;
  g.run(1);
  const eng::sprite_id health = art::pic(c.picture), power = art::pic("sp_power_bar");
  const auto& cmds = g.w().draws().cmds();
  const auto h = std::find_if(cmds.begin(), cmds.end(), [&](const eng::draw_cmd& d) { return d.sprite == health; });
  const auto p = std::find_if(cmds.begin(), cmds.end(), [&](const eng::draw_cmd& d) { return d.sprite == power; });
  ASSERT_NE(h, cmds.end());
  ASSERT_NE(p, cmds.end());
  EXPECT_LT(h, p);  // the energy gauge goes over the health gauge
  EXPECT_EQ(h->frame, c.frame);
  for (const auto& d : {*h, *p}) {
    EXPECT_EQ(d.lay, eng::layer::screen);
    EXPECT_NEAR(d.x, 1 * 4.8 * 2, 1e-3);  // interface position (1, 1) at scale 2
    EXPECT_NEAR(d.y, 1 * 3.2 * 2, 1e-3);
    EXPECT_FLOAT_EQ(d.xscale, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Reactor, HealthGauge, ::testing::ValuesIn(kHealthGauges),
                         [](const auto& info) { return std::string(info.param.name); });

// A spent battery takes 24 whatever is left; the bar, stepping before the reactor, brings the
// health back to 0 in the next frame.
TEST(SharedHealth, ASpentBatteryBelowFullHealthIsClampedToZeroNextFrame) {
  reactor_game g;
  g.add_bar();
  g.add_engine().reactor_tim = 0;
  g.gs().health = 10;
  g.run(1);
  EXPECT_EQ(g.gs().health, -14);
  g.run(1);
  EXPECT_EQ(g.gs().health, 0);
  g.run(kSecond);
  EXPECT_EQ(g.gs().health, 0);
}

}  // namespace
}  // namespace game
