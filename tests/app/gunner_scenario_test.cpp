// Gunners through the harness, on small maps under tests/data/levels: a gunner 40 px below the
// hero fires on the second frame of shooting while one 41 px below looks 35 frames and walks on;
// a launcher's salvos; two bullets and a lab bolt on the reactor in the line of fire; gunners of
// every kind dropped from many heights. Checked from the trace and from dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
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
using test_files::of_type;
using test_files::slurp;

struct frame_row {
  double health;
  std::string sounds;
};

struct run_result {
  std::vector<frame_row> trace;
  std::map<int, json> dumps;
};

run_result run_map(const std::string& map, int frames, const std::vector<int>& dump_frames) {
  const fs::path dir = fresh_dir("gunners_" + map);
  options o = test_files::map_run(dir, map + ".tmj", 0, frames, 5);
  for (int f : dump_frames) test_files::add_dump(o, dir, f);
  run_result r;
  if (run(o) != 0) return r;
  r.trace = test_files::read_trace_rows(slurp(o.trace), [](const test_files::trace_row& c) {
    return frame_row{test_files::num(c, "health"), c.at("sounds")};
  });
  for (int f : dump_frames) r.dumps[f] = test_files::read_json(test_files::dump_file(dir, f));
  return r;
}

std::vector<int> frames_with(const std::vector<frame_row>& t, const std::string& sound) {
  std::vector<int> out;
  for (std::size_t f = 0; f < t.size(); ++f)
    if (t[f].sounds.find(sound) != std::string::npos) out.push_back(static_cast<int>(f));
  return out;
}

TEST(GunnerScenario, FortyBelowFiresOnTheSecondFrameOfShootingFortyOneLooksAndWalksOn) {
  std::vector<int> dumps;
  for (int f = 0; f <= 40; ++f) dumps.push_back(f);
  const run_result r = run_map("gunner_band", 41, dumps);
  ASSERT_EQ(r.trace.size(), 41u);
  std::vector<int> near, far;
  for (int f = 0; f <= 40; ++f) {
    const std::vector<json> g = of_type(r.dumps.at(f), "foe_gunner1");
    ASSERT_EQ(g.size(), 2u);
    near.push_back(g[0]["stato"]);  // created first: the one 40 px below
    far.push_back(g[1]["stato"]);
  }
  // Walk, look, shoot from frame 2; the shot on the second frame of shooting, frame 4.
  EXPECT_EQ(near[1], 5);
  EXPECT_EQ(near[2], 3);
  EXPECT_EQ(frames_with(r.trace, "sound_gunner_fire"), std::vector<int>{4});
  EXPECT_EQ(of_type(r.dumps.at(4), "bullet_gunner1").size(), 1u);
  EXPECT_EQ(of_type(r.dumps.at(3), "bullet_gunner1").size(), 0u);
  // The other looks from frame 1 to frame 35 and walks on at 36.
  int looked = 0;
  for (int s : far) looked += s == 5;
  EXPECT_EQ(looked, 35);
  EXPECT_EQ(far[35], 5);
  EXPECT_EQ(far[36], 0);
  EXPECT_NE(of_type(r.dumps.at(40), "foe_gunner1")[1]["x"], of_type(r.dumps.at(36), "foe_gunner1")[1]["x"]);
}

TEST(GunnerScenario, RocketsTwelveFramesApartSalvosSixtyThreeApartSpeedingUp) {
  const run_result r = run_map("mlrs_salvo", 150, {5, 6, 7, 8});
  const std::vector<int> launches = frames_with(r.trace, "sound_missile_turret");
  ASSERT_GE(launches.size(), 4u);
  EXPECT_EQ(launches[1] - launches[0], 12);
  EXPECT_EQ(launches[2] - launches[0], 63);
  EXPECT_EQ(launches[3] - launches[2], 12);
  ASSERT_EQ(launches[0], 5);
  std::vector<double> x;
  for (int f : {5, 6, 7, 8}) x.push_back(of_type(r.dumps.at(f), "bullet_mlrs").at(0)["x"]);
  EXPECT_NEAR(x[0] - x[1], 3, 1e-9);
  EXPECT_NEAR(x[1] - x[2], 3.3, 1e-9);
  EXPECT_NEAR(x[2] - x[3], 3.6, 1e-9);
}

TEST(GunnerScenario, TwoBulletsCostTheReactorOneAndALabBoltOneAndAHalfThenTheHeroThree) {
  const run_result r = run_map("reactor_line", 100, {});
  std::vector<double> losses;
  for (std::size_t f = 1; f < r.trace.size(); ++f)
    if (r.trace[f].health != r.trace[f - 1].health) losses.push_back(r.trace[f - 1].health - r.trace[f].health);
  ASSERT_GE(losses.size(), 3u);
  EXPECT_DOUBLE_EQ(losses[0], 1);
  EXPECT_DOUBLE_EQ(losses[1], 1.5);
  // The bolt fades and flies on into the hero (the gunners, walking on, may fire again first).
  EXPECT_NE(std::find(losses.begin() + 2, losses.end(), 3.0), losses.end());
  EXPECT_GE(frames_with(r.trace, "sound_gunner_fire").size(), 3u);
}

TEST(GunnerScenario, GunnersDroppedFromAnyHeightLandAndWalkOn) {
  const run_result r = run_map("gunner_drop", 90, {60, 89});
  constexpr double kFloor = 288;
  int seen = 0;
  for (const char* type : {"foe_gunner1", "lab_gunner", "mlrs", "foe_sgunner", "heavy_gunner"}) {
    const std::vector<json> at60 = of_type(r.dumps.at(60), type), at89 = of_type(r.dumps.at(89), type);
    ASSERT_EQ(at60.size(), at89.size()) << type;
    for (std::size_t i = 0; i < at60.size(); ++i) {
      ++seen;
      const double bottom = at89[i]["bbox"][3];
      EXPECT_LE(bottom, kFloor) << type;
      EXPECT_GT(bottom, kFloor - 1) << type;
      EXPECT_EQ(at89[i]["grounded"], 1) << type;
      EXPECT_NE(at60[i]["x"], at89[i]["x"]) << type << " stands";
    }
  }
  EXPECT_EQ(seen, 8);
}

// The hero's own shots and shots placed on the map meet both shields: the shield gunner staggers
// behind its plate, the heavy gunner's energy shield lights up, and neither body is touched.
TEST(GunnerScenario, BothShieldsStopTheHerosShots) {
  const run_result r = run_map("gunner_shields", 40, {24, 39});
  const json& d = r.dumps.at(24);
  ASSERT_EQ(of_type(d, "shield_heavy").size(), 1u);
  EXPECT_EQ(of_type(d, "shield_heavy")[0]["visible_d"], 3);
  EXPECT_EQ(of_type(d, "foe_sgunner")[0]["stato"], 6);
  for (const char* type : {"foe_sgunner", "heavy_gunner"}) {
    const json g = of_type(r.dumps.at(39), type).at(0);
    EXPECT_DOUBLE_EQ(g["hp"].get<double>(), type == std::string("foe_sgunner") ? 4 : 18) << type;
  }
}

}  // namespace
}  // namespace app
