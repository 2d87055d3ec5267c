// Stages through the harness. Every area from its own start: the count-down voice at 4, 3 and
// 2 seconds, wave 1 from the sixth second, the first spawns standing at the area's own L and R.
// And a whole stage on a test map that pens the spawns and holds off the flyers
// (tests/data/levels/penned_stage.tmj): all seventeen phases in order with their lengths, the
// scoreboard after the closing, the score in the save file's table and, on a phone, posted to
// the area's board.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "engine/memory_storage.hpp"
#include "harness_run.hpp"
#include "game/core/game_state.hpp"
#include "game/core/save_file.hpp"
#include "game/stage/spawn_points.hpp"
#include "game/stage/wave_generator.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_files::fresh_dir;
using test_files::read_trace_table;
using test_files::slurp;

constexpr int kSecond = eng::kFrameRate;
constexpr long kWaveOneFrame = 5 * kSecond - 1;  // the frame the count-down ends on
constexpr int kSpawnsLooked = 8;

struct area_case {
  const char* screen;
  int area;
};

class AreaStart : public ::testing::TestWithParam<area_case> {};

TEST_P(AreaStart, CountDownThenFirstSpawnsAtLAndR) {
  const area_case& c = GetParam();
  const game::area_row& row = game::kAreas[static_cast<std::size_t>(c.area)];
  const int rap = (row.wave_seconds[0] * kSecond + row.wave[0] - 1) / row.wave[0];
  const fs::path dir = fresh_dir(std::string("stage_start_") + c.screen);
  options o = test_files::headless_run(dir, kWaveOneFrame + kSpawnsLooked * rap + 1, 5);
  o.start = c.screen;
  o.hero = 3;
  o.trace = (dir / "trace.csv").string();
  for (int k = 1; k <= kSpawnsLooked; ++k) test_files::add_dump(o, dir, kWaveOneFrame + k * rap);
  ASSERT_EQ(run(o), 0);

  const auto t = read_trace_table(slurp(o.trace));
  std::vector<std::string> voices;
  for (std::size_t f = 0; f < t.size(); ++f)
    for (const char* v : {"snd_count3", "snd_count2", "snd_count1"})
      if (t[f].at("sounds").find(v) != std::string::npos) voices.push_back(std::to_string(f) + " " + v);
  EXPECT_EQ(voices, (std::vector<std::string>{"30 snd_count3", "60 snd_count2", "90 snd_count1"}));
  EXPECT_EQ(t[static_cast<std::size_t>(kWaveOneFrame - 1)].at("stato"), "0");
  EXPECT_EQ(t[static_cast<std::size_t>(kWaveOneFrame)].at("stato"), "1");
  for (long f = 0; f < kWaveOneFrame + rap; ++f) EXPECT_EQ(t[static_cast<std::size_t>(f)].at("enemies"), "0") << f;

  const game::area_spawns& p = game::kSpawnPoints[static_cast<std::size_t>(c.area)];
  std::set<std::string> points;
  for (const frame_file& d : o.dumps) {
    int fresh = 0;
    const json dump = json::parse(slurp(d.file));
    for (const json& i : dump["instances"]) {
      if (!i.contains("hp") || !i.contains("shielded")) continue;  // enemies only
      const double x = i["x"], y = i["y"];
      if (x == p.L.x && y == p.L.y) points.insert("L");
      if (x == p.R.x && y == p.R.y) points.insert("R");
      fresh += (x == p.L.x && y == p.L.y) || (x == p.R.x && y == p.R.y);
    }
    EXPECT_GE(fresh, 1) << "frame " << d.frame << ": nothing new at L or R";
  }
  EXPECT_EQ(points, (std::set<std::string>{"L", "R"}));
}

INSTANTIATE_TEST_SUITE_P(Areas, AreaStart,
                         ::testing::Values(area_case{"Elita_screen00", 0}, area_case{"Elita_screen01", 1},
                                           area_case{"Elita_screen02", 2}, area_case{"Elita_screen03", 3},
                                           area_case{"Elita_screen05", 4}),
                         [](const auto& info) { return std::string(info.param.screen); });

// Area 1's phases, each as many frames as the director steps in it: waves and last chances one
// more than their timers (the frame that finds the timer at 0), the pauses 8 s, the last pause
// 160 frames, the closing 4 s.
TEST(WholeStage, SeventeenPhasesToTheScoreboardAndTheBestFive) {
  const std::vector<long> kLengths{150, 1801, 301, 240, 2701, 301, 240, 3601, 451, 240,
                                   5401, 451, 240, 7201, 601, 160, 120};
  long total = 0;
  for (long n : kLengths) total += n;
  const fs::path dir = fresh_dir("stage_whole");
  options o = test_files::map_run(dir, "penned_stage.tmj", 4, total + 5, 3);
  o.platform = "android";
  o.service_log = (dir / "services.txt").string();
  ASSERT_EQ(run(o), 0);
  const auto t = read_trace_table(slurp(o.trace));

  std::vector<long> lengths;
  std::vector<std::string> order;
  std::string stato = "0";
  long since = -1;
  double last_score = 0;
  for (std::size_t f = 0; f < t.size(); ++f) {
    const std::string now = t[f].at("stato");
    if (now == stato) continue;
    lengths.push_back(static_cast<long>(f) - since);
    order.push_back(stato);
    since = static_cast<long>(f);
    stato = now;
    if (now == "16") last_score = std::stod(t[f].at("score"));
    if (now.empty()) {
      EXPECT_EQ(t[f].at("room"), "9") << "the scoreboard follows the closing";
      break;
    }
  }
  std::vector<std::string> phases;
  for (int s = 0; s < game::kPhaseCount; ++s) phases.push_back(std::to_string(s));
  EXPECT_EQ(order, phases);
  EXPECT_EQ(lengths, kLengths);
  EXPECT_EQ(std::stod(t.back().at("health")), 24) << "the pens kept every enemy off the hero";

  // The closing's bonus went into the score that was recorded as area 1's new best, by Nick.
  eng::memory_storage saved;
  saved.write(std::string(game::kSaveName), slurp(dir / "kelvanecw.ini"));
  game::GameState back;
  game::set_startup_defaults(back);
  ASSERT_TRUE(game::save_init(back, saved, std::string(game::kSaveName)));
  EXPECT_GT(back.best_score[0][0], 1000);
  EXPECT_EQ(back.best_score[0][0], last_score + 1000);
  EXPECT_EQ(back.score_char[0][0], 4);
  EXPECT_EQ(back.best_score[0][1], 1000) << "the old best moved down";

  // Posted once, to area 1's board, on the closing's bonus frame a second after the last pause.
  std::vector<std::string> posts;
  std::istringstream log(slurp(o.service_log));
  for (std::string line; std::getline(log, line);)
    if (line.find("post_score") != std::string::npos) posts.push_back(line);
  const long bonus_frame = total - kLengths.back() + kSecond - 1;
  std::ostringstream want;
  want << bonus_frame << " leaderboard post_score board-android-1 " << back.best_score[0][0];
  EXPECT_EQ(posts, std::vector<std::string>{want.str()});
}

}  // namespace
}  // namespace app
