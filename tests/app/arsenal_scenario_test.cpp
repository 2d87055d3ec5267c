// Elita's weapons through the harness, as a player's key presses drive them: on a bare range
// (tests/data/levels/firing_range.tmj) seventeen presses of the cannon and then the switch
// (tests/data/cannon_presses.txt), and the flame thrower held with right through a jump
// (tests/data/flame_hold.txt). Checked from the trace: energy, weapon, position, sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "harness_run.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test_files::fresh_dir;
using test_files::num;
using test_files::slurp;

struct row {
  double x, energy;
  int grounded, weapon;
  std::string sounds;
};

std::vector<row> elita_run(const std::string& name, std::array<int, 3> loadout, const std::string& input, long frames) {
  const fs::path dir = fresh_dir(name);
  options o = test_files::map_run(dir, "firing_range.tmj", 0, frames, 5);
  o.loadout = loadout;
  o.input = (fs::path(KELVANE_TEST_DATA) / input).string();
  EXPECT_EQ(run(o), 0);
  return test_files::read_trace_rows(slurp(o.trace), [](const test_files::trace_row& c) {
    return row{num(c, "hero_x"), num(c, "energy"), std::stoi(c.at("grounded")), std::stoi(c.at("weapon")),
               c.at("sounds")};
  });
}

// Presses at frames 10, 30, ... 330 are read by the hero a frame later; the switch at 350.
TEST(ArsenalScenario, TheCannonFiresSixteenShellsAndTheSeventeenthPressFallsBack) {
  const std::vector<row> t = elita_run("arsenal_cannon", {2, 1, -1}, "cannon_presses.txt", 360);
  ASSERT_EQ(t.size(), 360u);
  int shells = 0;
  for (const row& r : t) shells += r.sounds.find("gun0_sound") != std::string::npos ? 1 : 0;
  EXPECT_EQ(shells, 16);
  EXPECT_DOUBLE_EQ(t[311].energy, 4);  // the sixteenth shell
  EXPECT_EQ(t[330].weapon, 2);
  EXPECT_EQ(t[331].weapon, 0);  // the seventeenth press: the pulse gun, 4 left
  EXPECT_DOUBLE_EQ(t[331].energy, 4);
  EXPECT_EQ(t[350].weapon, 0);
  EXPECT_EQ(t[351].weapon, 1);  // the switch goes on to the second entry
}

// Half an energy a frame from the first flame on; on the ground she stands though right is
// held, in the jump she moves.
TEST(ArsenalScenario, TheFlameThrowerSpendsHalfAFrameAndHoldsElitaOnlyOnTheGround) {
  const std::vector<row> t = elita_run("arsenal_flame", {6, -1, -1}, "flame_hold.txt", 100);
  ASSERT_EQ(t.size(), 100u);
  for (int f = 21; f <= 90; ++f) EXPECT_DOUBLE_EQ(t[f - 1].energy - t[f].energy, 0.5) << "frame " << f;
  EXPECT_NE(t[21].sounds.find("sound_FT_Loop"), std::string::npos);
  double airborne_move = 0;
  for (int f = 21; f <= 90; ++f) {
    const double dx = t[f].x - t[f - 1].x;
    if (t[f - 1].grounded == 1 && t[f].grounded == 1) {
      EXPECT_EQ(dx, 0) << "frame " << f;
    }
    if (t[f - 1].grounded == 0) airborne_move += dx;
  }
  EXPECT_GT(airborne_move, 80);  // the whole jump at walking speed
}

}  // namespace
}  // namespace app
