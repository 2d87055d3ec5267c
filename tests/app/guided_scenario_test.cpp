// Guided shots through the harness, on small maps (tests/data/levels/guided_*.tmj), one attack
// press each, read back frame by frame from dumps: Elita's rocket punch out 9 × 7 px, braking by
// 0.4 px a frame, back and caught for 10 energy; Neva's rippers bouncing 5 times in a closed box;
// Oni's missile stepping 3, 5, 7 ... px through a one-way platform into a wall.
#include <gtest/gtest.h>

#include <cmath>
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
using test_files::slurp;

constexpr int kPress = 8;  // the hero has landed by then

struct run_result {
  std::vector<test_files::trace_row> trace;
  std::map<int, std::vector<json>> shots;  // by frame: every instance of the watched type
};

run_result run_scene(const std::string& name, int hero, int slot, const char* level, const char* shot, int frames) {
  const fs::path dir = fresh_dir("guided_" + name);
  const fs::path input = dir / "press.txt";
  {
    std::ofstream in(input);
    in << kPress << " key z down\n" << kPress + 1 << " key z up\n";
  }
  options o = test_files::map_run(dir, level, hero, frames, 1);
  o.loadout = std::array<int, 3>{slot, -1, -1};
  o.input = input.string();
  for (int f = kPress; f < frames; ++f) test_files::add_dump(o, dir, f);
  EXPECT_EQ(run(o), 0);
  run_result r;
  r.trace = test_files::read_trace_table(slurp(o.trace));
  for (int f = kPress; f < frames; ++f) {
    std::vector<json> seen = test_files::of_type(test_files::read_json(test_files::dump_file(dir, f)), shot);
    if (!seen.empty()) r.shots[f] = std::move(seen);
  }
  return r;
}

TEST(GuidedScenario, TheRocketPunchGoesOutComesBackAndIsCaught) {
  const run_result r = run_scene("rocket", 0, 4, "guided_range.tmj", "bullet_rocket", 80);
  const int fired = kPress + 1;
  ASSERT_EQ(r.shots.at(fired).size(), 1u);
  EXPECT_NE(r.trace[fired].at("sounds").find("rocket__punch__eject"), std::string::npos);
  EXPECT_DOUBLE_EQ(std::stod(r.trace[fired - 1].at("energy")) - std::stod(r.trace[fired].at("energy")), 10);
  auto x_at = [&](int f) { return r.shots.at(f).at(0)["x"].get<double>(); };
  for (int f = fired + 1; f <= fired + 9; ++f) EXPECT_DOUBLE_EQ(x_at(f) - x_at(f - 1), 7) << "frame " << f;
  // No enemy: it turns in its tenth frame, slowing by 0.4 a frame, at 0.5 damage.
  double step = 7;
  for (int f = fired + 10; f <= fired + 20; ++f) {
    step -= 0.4;
    EXPECT_NEAR(x_at(f) - x_at(f - 1), step, 1e-9) << "frame " << f;
    EXPECT_DOUBLE_EQ(r.shots.at(f).at(0)["damage"].get<double>(), 0.5);
  }
  int caught = -1;
  for (int f = fired; f < 80 && caught < 0; ++f)
    if (r.shots.count(f) == 0) caught = f;
  ASSERT_GT(caught, fired + 20);
  EXPECT_EQ(r.trace[caught].at("energy"), r.trace[fired].at("energy")) << "one rocket, paid once";
}

TEST(GuidedScenario, RippersBounceFiveTimesInAClosedBox) {
  const run_result r = run_scene("ripper", 2, 3, "guided_box.tmj", "bullet_ripper_true", 70);
  ASSERT_EQ(r.shots.at(kPress + 1).size(), 2u);
  // Each turn of a speed's sign is a bounce; the fifth stops it at once in its hit phase.
  std::map<int, int> turns, stopped;  // by id
  std::map<int, std::pair<double, double>> last;
  for (const auto& [f, list] : r.shots)
    for (const json& b : list) {
      const int id = b["id"];
      const std::pair<double, double> v{b["vel"].get<double>(), b["y_spread"].get<double>()};
      if (last.count(id)) turns[id] += (last[id].first * v.first < 0) + (last[id].second * v.second < 0);
      last[id] = v;
      if (b["duration"].get<double>() <= 0 && !stopped.count(id)) {
        stopped[id] = f;
        EXPECT_EQ(b["sprite"], "bull_norm_hit");
      }
    }
  ASSERT_EQ(turns.size(), 2u);
  for (const auto& [id, n] : turns) EXPECT_EQ(n, 4) << id << ": four turns, then the fifth bounce stops it";
  EXPECT_EQ(stopped.size(), 2u);
  EXPECT_EQ(r.shots.count(69), 0u) << "both gone after their hit phase";
}

TEST(GuidedScenario, OnisMissileAcceleratesThroughAPlatformIntoAWall) {
  const run_result r = run_scene("missile", 3, 7, "guided_platform_wall.tmj", "missile_oni", 45);
  const int fired = kPress + 1;
  std::vector<double> xs;
  for (int f = fired; r.shots.count(f); ++f) xs.push_back(r.shots.at(f).at(0)["x"].get<double>());
  ASSERT_GE(xs.size(), 10u);
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i] - xs[i - 1], 1 + 2.0 * i);
  EXPECT_GT(xs.back(), 260) << "past the platform";
  EXPECT_GT(xs.back(), 400 - 8) << "its nose in the wall";
  EXPECT_LT(xs.size(), 36u) << "stopped by the wall, not by its life";
}

}  // namespace
}  // namespace app
