// The built-in player through the harness: it plays a real stage (moves, shoots, kills, sets the
// turret down, fires the special, picks things up), taps through the menus, and a seeded run
// with it replays byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "files.hpp"
#include "trace_table.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test_files::fresh_dir;
using test_files::slurp;

options autoplayed(const fs::path& dir, const std::string& trace) {
  options o;
  o.headless = true;
  o.autoplay = true;
  o.frames = 1300;
  o.seed = 7;
  o.save_dir = dir.string();
  o.start = "Elita_screen00";
  o.hero = 3;
  o.trace = (dir / trace).string();
  return o;
}

TEST(Autoplay, PlaysTheStageAndReplaysByteForByte) {
  const fs::path dir = fresh_dir("autoplay");
  options o = autoplayed(dir, "a.csv");
  o.dumps.push_back({200, (dir / "d200.json").string()});
  ASSERT_EQ(run(o), 0);
  ASSERT_EQ(run(autoplayed(dir, "b.csv")), 0);
  const std::string a = slurp(dir / "a.csv");
  EXPECT_EQ(a, slurp(dir / "b.csv"));

  const auto rows = test_files::read_trace_table(a);
  ASSERT_EQ(rows.size(), 1300u);
  double min_x = 1e9, max_x = -1e9;
  std::string sounds;
  for (const auto& r : rows) {
    if (r.at("hero_x").empty()) continue;
    min_x = std::min(min_x, std::stod(r.at("hero_x")));
    max_x = std::max(max_x, std::stod(r.at("hero_x")));
    sounds += r.at("sounds") + "|";
  }
  EXPECT_GT(max_x - min_x, 200) << "it runs about the area";
  EXPECT_GT(std::stod(rows.back().at("score")), 0) << "it scores";
  for (const char* s : {"gun0_sound", "enemy_die01", "snd_special", "snd_pik4"})
    EXPECT_NE(sounds.find(s), std::string::npos) << s;

  const auto dump = nlohmann::json::parse(slurp(dir / "d200.json"));
  int turrets = 0;
  for (const auto& i : dump["instances"]) turrets += i["type"] == "turret_new" ? 1 : 0;
  EXPECT_EQ(turrets, 1) << "it sets the turret down";
}

// From the logos it taps through the menus into a stage and, after the scores, round again.
TEST(Autoplay, LoopsFromTheMenusIntoAStageAndBack) {
  const fs::path dir = fresh_dir("autoplay_loop");
  options o = autoplayed(dir, "loop.csv");
  o.start.clear();
  o.hero.reset();
  o.seed = 1;
  o.frames = 3000;
  ASSERT_EQ(run(o), 0);
  std::vector<int> rooms;
  for (const auto& r : test_files::read_trace_table(slurp(dir / "loop.csv"))) {
    const int room = std::stoi(r.at("room"));
    if (rooms.empty() || rooms.back() != room) rooms.push_back(room);
  }
  const std::vector<int> lap{8, 10, 15, 1, 9, 8, 10, 15, 1};  // main menu, area, hero, stage, scores
  EXPECT_NE(std::search(rooms.begin(), rooms.end(), lap.begin(), lap.end()), rooms.end());
}

TEST(Autoplay, IsAFlagOfTheCommandLine) {
  const char* argv[] = {"kelvane", "--headless", "--autoplay"};
  const parse_result r = parse_options(3, argv);
  ASSERT_TRUE(r.opts);
  EXPECT_TRUE(r.opts->autoplay);
}

}  // namespace
}  // namespace app
