// Vehicles, flyers and the titan through the harness, each on a small map of its own in
// tests/data/levels/ (a floor, two walls, the reactor and the enemy; the hero stands at x 96):
// the gun tank halting in front of the reactor, or not, and its shells; the titan on the
// reactor; the heavy drone's landing; the flame tank's burst; the small seeker homing and
// bursting; bikes dropped from many heights. Checked from the trace and from dumps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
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
using test_files::of_type;
using test_files::slurp;

struct trace_row {
  double health, score;
  int enemies;
  std::string sounds;
};

// One run of a test map: its trace and the dumps of the frames asked for.
struct map_run {
  std::vector<trace_row> trace;
  std::map<long, json> dumps;
};

map_run run_map(const std::string& map, long frames, const std::vector<long>& dump_frames = {}) {
  const fs::path dir = fresh_dir("vehicles_" + map);
  options o = test_files::map_run(dir, map + ".tmj", 3, frames, 3);
  for (long f : dump_frames) test_files::add_dump(o, dir, f);
  map_run r;
  EXPECT_EQ(run(o), 0);
  r.trace = test_files::read_trace_rows(slurp(o.trace), [](const test_files::trace_row& c) {
    return trace_row{num(c, "health"), num(c, "score"), std::stoi(c.at("enemies")), c.at("sounds")};
  });
  for (long f : dump_frames) r.dumps[f] = test_files::read_json(test_files::dump_file(dir, f));
  return r;
}

// Frames whose trace row shows a health change, with the change.
std::vector<std::pair<long, double>> health_changes(const std::vector<trace_row>& t) {
  std::vector<std::pair<long, double>> v;
  for (std::size_t f = 1; f < t.size(); ++f)
    if (t[f].health != t[f - 1].health) v.push_back({static_cast<long>(f), t[f].health - t[f - 1].health});
  return v;
}

std::vector<long> frames(long from, long to) {
  std::vector<long> v;
  for (long f = from; f <= to; ++f) v.push_back(f);
  return v;
}

constexpr double kReactorX = 400;

TEST(VehicleScenario, AGunTank25PxOffTheReactorsHeightStops122ShortAndItsShellsCostTwo) {
  const map_run r = run_map("tank_25", 200, {60, 199});
  for (long f : {60L, 199L}) {
    const std::vector<json> tank = of_type(r.dumps.at(f), "foe_tank");
    ASSERT_EQ(tank.size(), 1u);
    EXPECT_DOUBLE_EQ(tank[0]["x"].get<double>(), kReactorX - 122) << "frame " << f;
    EXPECT_DOUBLE_EQ(tank[0]["walksp"].get<double>(), 0);
  }
  // The hero stands level with it behind: it fires ahead, into the reactor, every 71 frames.
  const auto hurt = health_changes(r.trace);
  ASSERT_EQ(hurt.size(), 2u);
  for (const auto& [f, d] : hurt) EXPECT_DOUBLE_EQ(d, -2) << "frame " << f;
  EXPECT_EQ(hurt[1].first - hurt[0].first, 71);
  // Each hit follows a shot from 122 px off (10 of them from the muzzle), 6 px a frame.
  long shot = hurt[0].first;
  while (shot > 0 && r.trace[static_cast<std::size_t>(shot)].sounds.find("sound_tank_gun") == std::string::npos) --shot;
  EXPECT_GT(shot, 0);
  EXPECT_LE(hurt[0].first - shot, 20);
}

TEST(VehicleScenario, AGunTank26PxOffTheReactorsHeightDrivesOn) {
  const map_run r = run_map("tank_26", 200, {60, 199});
  const double at60 = of_type(r.dumps.at(60), "foe_tank")[0]["x"];
  EXPECT_GT(at60, kReactorX - 125);  // inside the horizontal reach, and rolling
  EXPECT_DOUBLE_EQ(of_type(r.dumps.at(60), "foe_tank")[0]["walksp"].get<double>(), 3);
  EXPECT_NE(of_type(r.dumps.at(199), "foe_tank")[0]["x"].get<double>(), at60);
}

TEST(VehicleScenario, ATitanOnTheReactorCostsThreeEveryFortyOneFrames) {
  const map_run r = run_map("titan_reactor", 200);
  EXPECT_DOUBLE_EQ(r.trace[0].health, 24 - 3);  // its first touch, in frame 0
  const auto hurt = health_changes(r.trace);
  ASSERT_EQ(hurt.size(), 4u);
  long last = 0;
  for (const auto& [f, d] : hurt) {
    EXPECT_DOUBLE_EQ(d, -3) << "frame " << f;
    EXPECT_EQ(f - last, 41);
    last = f;
  }
}

TEST(VehicleScenario, ALandingHeavyDroneSendsTwoWavesThatLiveThirteenFramesAndStandsThirty) {
  const map_run r = run_map("heavy_drone", 60, frames(4, 50));
  long landed = -1, sent = -1;
  std::set<int> waves;
  for (long f = 4; f <= 50; ++f) {
    const json& d = r.dumps.at(f);
    const json drone = of_type(d, "big_drone").at(0);
    if (landed < 0 && drone["grounded"] == 1) landed = f;
    const std::vector<json> w = of_type(d, "wave");
    if (!w.empty() && sent < 0) {
      sent = f;
      ASSERT_EQ(w.size(), 2u);
      EXPECT_EQ(w[0]["vel"].get<double>() + w[1]["vel"].get<double>(), 0);
      EXPECT_EQ(std::abs(w[0]["vel"].get<double>()), 6);
      EXPECT_NE(r.trace[static_cast<std::size_t>(f)].sounds.find("sound_napalm_grenade"), std::string::npos);
    }
    for (const json& i : w) waves.insert(i["id"].get<int>());
    if (sent > 0 && f > sent && f <= sent + 13) {
      EXPECT_EQ(w.size(), 2u) << "frame " << f;
    }
    if (sent > 0 && f > sent + 13) {
      EXPECT_TRUE(w.empty()) << "frame " << f;
    }
  }
  ASSERT_GT(landed, 0);
  EXPECT_EQ(sent, landed + 1);  // the step after the landing, with the landing's `grounded`
  EXPECT_EQ(waves.size(), 2u);
  // It stands from its landing step to 30 steps on, then walks.
  const double x = of_type(r.dumps.at(sent), "big_drone")[0]["x"];
  for (long f = sent; f < sent + 30; ++f) EXPECT_EQ(of_type(r.dumps.at(f), "big_drone")[0]["x"].get<double>(), x);
  EXPECT_NE(of_type(r.dumps.at(sent + 30), "big_drone")[0]["x"].get<double>(), x);
}

TEST(VehicleScenario, AFlameTankBreathesThirteenFlamesABurst) {
  const map_run r = run_map("flame_tank", 41, frames(0, 40));
  std::map<int, long> first_seen;
  for (long f = 0; f <= 40; ++f)
    for (const json& i : of_type(r.dumps.at(f), "flame_enm")) first_seen.emplace(i["id"].get<int>(), f);
  ASSERT_EQ(first_seen.size(), 13u);
  std::set<long> made;
  for (const auto& [id, f] : first_seen) made.insert(f);
  EXPECT_EQ(*made.begin(), 5);    // flame_cnt 30 at the start: 24 after the fifth step
  EXPECT_EQ(*made.rbegin(), 29);  // the last on the count of 0, 25 frames in
}

TEST(VehicleScenario, ASmallSeekerHomesAxisByAxisAndBurstsOnTheHeroForThreeAndTenPoints) {
  const map_run r = run_map("seeker", 120, frames(75, 88));
  // It drifts in on both axes at 1.2 px a frame until it is within 5 px of the hero across; then
  // only downwards.
  double hx = 0;
  for (const json& i : r.dumps.at(75)["instances"])
    if (i["type"] == "Hero_Oni") hx = i["x"];
  int level_frames = 0;
  for (long f = 76; f <= 88; ++f) {
    const std::vector<json> now = of_type(r.dumps.at(f), "foe_seekerB"), before = of_type(r.dumps.at(f - 1), "foe_seekerB");
    if (now.empty()) break;
    const double dx = now[0]["x"].get<double>() - before[0]["x"].get<double>();
    const double dy = now[0]["y"].get<double>() - before[0]["y"].get<double>();
    EXPECT_NEAR(dy, 1.2, 1e-9) << "frame " << f;
    if (std::abs(before[0]["x"].get<double>() - hx) > 5) {
      EXPECT_NEAR(dx, -1.2, 1e-9) << "frame " << f;
    } else {
      EXPECT_EQ(dx, 0) << "frame " << f;
      ++level_frames;
    }
  }
  EXPECT_GT(level_frames, 0);
  const auto hurt = health_changes(r.trace);
  ASSERT_EQ(hurt.size(), 1u);
  EXPECT_DOUBLE_EQ(hurt[0].second, -3);
  const std::size_t burst = static_cast<std::size_t>(hurt[0].first);
  EXPECT_DOUBLE_EQ(r.trace[burst].score - r.trace[burst - 1].score, 10);
  EXPECT_EQ(r.trace[burst].enemies, 0);
}

TEST(VehicleScenario, BikesDroppedFromAnyHeightLandAndDriveOn) {
  const map_run r = run_map("bikes_drop", 60, {58, 59});
  const std::vector<json> before = of_type(r.dumps.at(58), "foe_bike"), now = of_type(r.dumps.at(59), "foe_bike");
  ASSERT_EQ(now.size(), 8u);
  for (std::size_t i = 0; i < now.size(); ++i) {
    const double bottom = now[i]["bbox"][3];
    EXPECT_LE(bottom, 272) << "bike " << i;
    EXPECT_GT(bottom, 271) << "bike " << i;
    EXPECT_EQ(now[i]["grounded"], 1);
    EXPECT_DOUBLE_EQ(std::abs(now[i]["x"].get<double>() - before[i]["x"].get<double>()), 5) << "bike " << i;
  }
}

}  // namespace
}  // namespace app
