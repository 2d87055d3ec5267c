// The support turret through the harness: the hero drops in, the turret key does nothing in the
// air, then sets down the kind --turret chose for its price. On tests/data/levels/turret_ahead.tmj
// a caged drone stands level with the turret 84 px ahead; on turret_above.tmj the nearest drone
// is caged on a ledge 90 px above and a second one stands level, 104 px ahead. Checked from the
// trace (credits, the shot sounds) and from dumps (the turret taken down, nothing left).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

constexpr long kFrames = 150;
constexpr int kInAir = 2, kGrounded = 12;  // the hero lands on frame 8

struct frame_row {
  double money = 0;
  std::vector<std::string> sounds;
};

std::vector<frame_row> read_trace(const std::string& csv) {
  return test_files::read_trace_rows(csv, [](const test_files::trace_row& c) {
    frame_row r;
    r.money = test_files::num(c, "money");
    const std::string& s = c.at("sounds");
    if (!s.empty()) r.sounds = test_files::split_cells(s, '|');
    return r;
  });
}

options turret_run(const fs::path& dir, int kind, const std::string& level, const std::vector<int>& presses) {
  std::ofstream script(dir / "input.txt");
  for (int f : presses) script << f << " key w down\n" << f + 1 << " key w up\n";
  options o = test_files::map_run(dir, level, 3, kFrames, 5);
  o.turret = kind;
  o.input = (dir / "input.txt").string();
  return o;
}

std::vector<long> frames_with(const std::vector<frame_row>& t, const std::string& sound) {
  std::vector<long> out;
  for (std::size_t f = 0; f < t.size(); ++f)
    for (const std::string& s : t[f].sounds)
      if (s == sound) out.push_back(static_cast<long>(f));
  return out;
}

struct fire_case {
  int kind;
  const char* level;
  const char* sound;  // the shot's
  double price;
  long first;         // frame of the first shot
  long gap;           // 0: it never fires
};
class TurretRun : public ::testing::TestWithParam<fire_case> {};

TEST_P(TurretRun, PlacedForItsPriceOnTheGroundOnlyAndFiringAtItsInterval) {
  const fire_case& c = GetParam();
  const fs::path dir = fresh_dir(std::string("turret_run_") + std::to_string(c.kind) + "_" + c.level);
  const options o = turret_run(dir, c.kind, c.level, {kInAir, kGrounded});
  ASSERT_EQ(run(o), 0);
  const std::vector<frame_row> t = read_trace(slurp(o.trace));
  ASSERT_EQ(static_cast<long>(t.size()), kFrames);
  const double start = t[0].money;
  EXPECT_DOUBLE_EQ(t[kGrounded - 1].money, start);  // nothing in the air
  EXPECT_DOUBLE_EQ(t[kGrounded].money, start - c.price);
  const std::vector<long> shots = frames_with(t, c.sound);
  if (c.gap == 0) {
    EXPECT_TRUE(shots.empty());
    return;
  }
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots.front(), c.first);
  for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], c.gap) << i;
}

// Built ten frames after the press: the guns fire on the first built frame, the railgun 15
// frames later, once it has loaded.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TurretRun,
    ::testing::Values(fire_case{4, "turret_ahead.tmj", "gun4_sound", 20, 22, 3},
                      fire_case{0, "turret_ahead.tmj", "gun0_sound", 15, 22, 12},
                      fire_case{5, "turret_ahead.tmj", "rail_shoot", 30, 37, 40},
                      fire_case{4, "turret_above.tmj", "gun4_sound", 20, 0, 0},
                      fire_case{0, "turret_above.tmj", "gun0_sound", 15, 0, 0}));

TEST(TurretRun, TheNextPressTakesItDownBackwardsWithoutRefundOrExplosion) {
  const fs::path dir = fresh_dir("turret_down");
  constexpr int kDown = 40;
  options o = turret_run(dir, 2, "turret_above.tmj", {kGrounded, kDown});
  for (long f : {kDown - 1L, kDown + 0L, kDown + 7L, kDown + 8L})
    test_files::add_dump(o, dir, f);
  ASSERT_EQ(run(o), 0);
  const std::vector<frame_row> t = read_trace(slurp(o.trace));
  EXPECT_DOUBLE_EQ(t[kDown + 8].money, t[kGrounded].money);
  std::vector<double> frames;
  for (long f : {kDown - 1L, kDown + 0L, kDown + 7L, kDown + 8L}) {
    const json d = test_files::read_json(test_files::dump_file(dir, f));
    double frame = -1;
    for (const json& i : d["instances"]) {
      const std::string type = i["type"];
      EXPECT_NE(type, "explosion2");
      if (type != "turret_new") continue;
      EXPECT_EQ(i["kind"], 2);
      if (f >= kDown) {
        EXPECT_EQ(i["sprite"], "sp_turret_C_mk");
        EXPECT_EQ(i["unmount"], 1);
      }
      frame = i["image_index"];
    }
    frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<double>{0, 8, 1, -1}));  // standing still, 8, ... 1, gone
}

}  // namespace
}  // namespace app
