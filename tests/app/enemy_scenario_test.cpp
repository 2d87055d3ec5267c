// Patrol drones through the harness: a small map (tests/data/levels/drones_crash.tmj) with the
// reactor in the middle, a drone closing in from each side at the same pace and a buster dropping
// in behind one of them. Checked from the trace (health, score, enemies, sounds) and from a dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "harness_run.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_files::fresh_dir;
using test_files::num;
using test_files::slurp;

constexpr long kFrames = 90;

struct row {
  double health, score;
  int enemies;
  std::string sounds;
};

std::vector<row> read_trace(const std::string& csv) {
  return test_files::read_trace_rows(csv, [](const test_files::trace_row& c) {
    return row{num(c, "health"), num(c, "score"), std::stoi(c.at("enemies")), c.at("sounds")};
  });
}

// Seed 12 turns the guard drone away from the reactor.
options drone_run(const fs::path& dir) { return test_files::map_run(dir, "drones_crash.tmj", 0, kFrames, 12); }

TEST(DroneScenario, TwoDronesCrashingAtOnceCostFourAndABusterLeavesAGuardDrone) {
  const fs::path dir = fresh_dir("drone_crash");
  options o = drone_run(dir);
  ASSERT_EQ(run(o), 0);
  const std::vector<row> t = read_trace(slurp(o.trace));
  ASSERT_EQ(static_cast<long>(t.size()), kFrames);
  ASSERT_EQ(t[0].enemies, 3);

  // Every change of the health, in order: the pair at once, then the buster.
  std::vector<long> hurt;
  for (long f = 1; f < kFrames; ++f)
    if (t[f].health != t[f - 1].health) hurt.push_back(f);
  ASSERT_EQ(hurt.size(), 2u);
  const long pair = hurt[0], buster = hurt[1];
  EXPECT_DOUBLE_EQ(t[pair - 1].health - t[pair].health, 4);
  EXPECT_DOUBLE_EQ(t[pair].score - t[pair - 1].score, 20);
  EXPECT_EQ(t[pair].enemies, 1);
  EXPECT_NE(t[pair].sounds.find("enemy_die01"), std::string::npos);
  EXPECT_DOUBLE_EQ(t[buster - 1].health - t[buster].health, 2);
  EXPECT_DOUBLE_EQ(t[buster].score - t[buster - 1].score, 10);
  EXPECT_EQ(t[buster].enemies, 1);  // the guard drone it left
  EXPECT_EQ(t[kFrames - 1].enemies, 1);

  // The crash frame again, dumped: the reactor flashes and the new guard drone has just begun
  // its blink, standing where the buster died.
  const fs::path again = fresh_dir("drone_crash_dump");
  o = drone_run(again);
  o.dumps.push_back({buster, (again / "crash.json").string()});
  ASSERT_EQ(run(o), 0);
  const json d = json::parse(slurp(again / "crash.json"));
  int guards = 0;
  for (const json& i : d["instances"]) {
    const std::string type = i["type"];
    if (type == "engine") {
      EXPECT_EQ(i["hit"], 5);
    }
    if (type == "foe_gdrone") {
      ++guards;
      EXPECT_EQ(i["shielded"], 15);
      EXPECT_DOUBLE_EQ(i["hp"].get<double>(), 2);
      EXPECT_TRUE(i["direct"] == 1 || i["direct"] == -1);
      EXPECT_DOUBLE_EQ(i["walksp"].get<double>(), 3);
    }
    EXPECT_NE(type, "foe_buster");
  }
  EXPECT_EQ(guards, 1);
  EXPECT_EQ(d["globals"]["g_shake"], 0);
}

}  // namespace
}  // namespace app
