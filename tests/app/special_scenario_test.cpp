// A special through the harness, read from the trace's `special` (the charge) and `rolling`
// columns: Zeta on a floor presses C, hangs in her special for 21 frames, presses again while
// the button refills (nothing happens), hears the chime at 300 frames and is ready at 314.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "files.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

struct frame_row {
  std::string special, rolling, sounds;
};

std::vector<frame_row> read_trace(const std::string& csv) {
  std::istringstream in(csv);
  std::string line;
  std::vector<std::string> cells;
  auto split = [&](const std::string& l) {
    cells.assign(1, "");
    for (char c : l) {
      if (c == ',')
        cells.emplace_back();
      else
        cells.back().push_back(c);
    }
  };
  std::getline(in, line);
  split(line);
  std::map<std::string, std::size_t> col;
  for (std::size_t i = 0; i < cells.size(); ++i) col[cells[i]] = i;
  std::vector<frame_row> rows;
  while (std::getline(in, line)) {
    split(line);
    rows.push_back({cells.at(col.at("special")), cells.at(col.at("rolling")), cells.at(col.at("sounds"))});
  }
  return rows;
}

TEST(SpecialScenario, ZetasSparkBurstAndTheButtonsRefill) {
  const fs::path dir = test_files::fresh_dir("special_zeta");
  std::ofstream(dir / "input.txt") << "10 key c down\n11 key c up\n100 key c down\n101 key c up\n";
  options o;
  o.headless = true;
  o.frames = 330;
  o.seed = 4;
  o.save_dir = dir.string();
  o.start = "Elita_screen00";
  o.hero = 1;
  o.level = (fs::path(KELVANE_TEST_DATA) / "levels" / "floor.tmj").string();
  o.input = (dir / "input.txt").string();
  o.trace = (dir / "trace.csv").string();
  ASSERT_EQ(run(o), 0);
  const auto t = read_trace(test_files::slurp(o.trace));
  ASSERT_EQ(t.size(), 330u);

  EXPECT_EQ(t[0].special, "25");
  // The press of frame 10 is sampled at its end and read by the hero in frame 11.
  EXPECT_EQ(t[10].rolling, "0");
  EXPECT_EQ(t[11].special, "0");
  int rolling = 0;
  for (const frame_row& r : t) rolling += r.rolling == "1" ? 1 : 0;
  EXPECT_EQ(rolling, 20) << "21 frames, the last of which ends it";
  EXPECT_EQ(t[30].rolling, "1");
  EXPECT_EQ(t[31].rolling, "0");
  EXPECT_EQ(t[101].rolling, "0") << "a press while charging";
  EXPECT_EQ(t[101].special, "7.2");
  EXPECT_NE(t[11 + 300].sounds.find("sound_mega_ready"), std::string::npos);
  EXPECT_NE(t[11 + 313].special, "25");
  EXPECT_EQ(t[11 + 314].special, "25");
}

}  // namespace
}  // namespace app
