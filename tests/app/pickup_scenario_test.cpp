// Pickups through the harness: a small map (tests/data/levels/pickups.tmj) places a small and a
// big drop generator in the air, the four standing pickups in a row along the floor (the health
// one with a shorter `durate` from a map property) and a coin far up in a corner. The hero walks
// right through the row. Checked from a dump of the first frame and from the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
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

constexpr long kFrames = 110;
constexpr double kSmallX = 200, kSmallY = 100, kBigX = 420, kBigY = 100;
constexpr double kCoinStep = 7;  // a coin may have flown one step in the frame

options pickup_run(const fs::path& dir) {
  options o = test_files::map_run(dir, "pickups.tmj", 0, kFrames, 2);
  o.input = (dir / "walk.txt").string();
  std::ofstream(o.input) << "# walk right through the row of pickups\n30 key right down\n70 key right up\n";
  o.dumps.push_back({0, (dir / "first.json").string()});
  return o;
}

struct seen {
  std::string type;
  double x, y;
  int durate;
};

// Whether a pickup lies at the place: exactly, or a coin one flight step away on each axis.
bool at_place(const seen& p, double x, double y) {
  if (p.x == x && p.y == y) return true;
  return p.type == "coin_obj" && std::abs(std::abs(p.x - x) - kCoinStep) < 1e-9 &&
         std::abs(std::abs(p.y - y) - kCoinStep) < 1e-9;
}

TEST(PickupScenario, DropsLieWhereTheirTablesSayAndTheHeroCollectsTheRow) {
  const fs::path dir = fresh_dir("pickup_row");
  const options o = pickup_run(dir);
  ASSERT_EQ(run(o), 0);

  // The first frame: the generators are gone, having left their pickups at their places.
  const json d = json::parse(slurp(dir / "first.json"));
  std::vector<seen> pickups;
  for (const json& i : d["instances"]) {
    const std::string type = i["type"];
    EXPECT_NE(type, "item_generator");
    EXPECT_NE(type, "big_item_generator");
    static const std::set<std::string> kPickups{"health_obj", "weapon_obj", "speed_obj", "supply2_obj", "coin_obj"};
    if (kPickups.contains(type)) pickups.push_back({type, i["x"], i["y"], i["durate"]});
  }
  auto at = [&](double x, double y) {
    std::vector<seen> here;
    for (const seen& p : pickups)
      if (at_place(p, x, y)) here.push_back(p);
    return here;
  };
  // Placed by the map, counted down once; the map's property wins over the creation value.
  const std::map<std::string, std::pair<double, int>> kPlaced{{"health_obj", {150, 99}},
                                                              {"weapon_obj", {175, 149}},
                                                              {"speed_obj", {200, 149}},
                                                              {"supply2_obj", {225, 179}}};
  for (const auto& [type, where] : kPlaced) {
    const std::vector<seen> here = at(where.first, 245);
    ASSERT_EQ(here.size(), 1u) << type;
    EXPECT_EQ(here[0].type, type);
    EXPECT_EQ(here[0].durate, where.second) << type;
  }
  EXPECT_EQ(at(kSmallX, kSmallY + 1).size(), 1u);
  EXPECT_EQ(at(kBigX - 15, kBigY + 1).size(), 1u);  // the left place always holds one
  const std::size_t right = at(kBigX + 15, kBigY + 1).size();
  EXPECT_LE(right, 1u);  // the right may be empty
  const std::vector<seen> under = at(kBigX, kBigY + 15);
  ASSERT_EQ(under.size(), 1u);
  EXPECT_NE(under[0].type, "speed_obj");
  EXPECT_EQ(pickups.size(), kPlaced.size() + 1 + 1 + 2 + right);  // and the far coin: nothing else

  // Walking through the row: every touch scores 5 with its sound, in the row's order; the
  // supply fills the battery, the boost lifts the walk to 6, and every coin pays 3 credits.
  const auto t = test_files::read_trace_table(slurp(o.trace));
  ASSERT_EQ(static_cast<long>(t.size()), kFrames);
  std::vector<std::string> row_sounds;
  int coins = 0;
  long boost_frame = -1;
  for (long f = 1; f < kFrames; ++f) {
    const std::string& sounds = t[f].at("sounds");
    int touches = 0;
    for (const char* s : {"snd_Health_Powerup", "snd_pik3", "snd_pik4", "snd_pick_coin"})
      for (std::size_t at = sounds.find(s); at != std::string::npos; at = sounds.find(s, at + 1)) {
        const std::size_t end = at + std::string(s).size();
        if (end != sounds.size() && sounds[end] != '|') continue;  // a longer name
        ++touches;
        if (std::string(s) == "snd_pick_coin")
          ++coins;
        else
          row_sounds.push_back(s);
        if (std::string(s) == "snd_pik4" && boost_frame < 0) boost_frame = f;
      }
    EXPECT_DOUBLE_EQ(std::stod(t[f].at("score")) - std::stod(t[f - 1].at("score")), 5.0 * touches) << "frame " << f;
  }
  EXPECT_EQ(row_sounds, (std::vector<std::string>{"snd_Health_Powerup", "snd_pik3", "snd_pik4", "snd_pik4"}));
  EXPECT_GE(coins, 1);  // the far coin at least
  EXPECT_DOUBLE_EQ(std::stod(t[kFrames - 1].at("money")) - std::stod(t[0].at("money")), 3.0 * coins);
  ASSERT_GT(boost_frame, 0);
  EXPECT_EQ(t[boost_frame - 1].at("hsp"), "4");
  EXPECT_EQ(t[boost_frame + 1].at("hsp"), "6");
  EXPECT_EQ(t[kFrames - 1].at("energy"), "100");  // the weapon pickup cut its gain at 100
  bool full = false;
  for (const auto& r : t) full = full || r.at("battery") == std::to_string(60 * 30);
  EXPECT_TRUE(full);
}

}  // namespace
}  // namespace app
