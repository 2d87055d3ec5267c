// A special through the harness, read from the trace's `special` (the charge) and `rolling`
// columns: Zeta on a floor presses C, hangs in her special for 21 frames, presses again while
// the button refills (nothing happens), hears the chime at 300 frames and is ready at 314.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "harness_run.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

struct frame_row {
  std::string special, rolling, sounds;
};

TEST(SpecialScenario, ZetasSparkBurstAndTheButtonsRefill) {
  const fs::path dir = test_files::fresh_dir("special_zeta");
  std::ofstream(dir / "input.txt") << "10 key c down\n11 key c up\n100 key c down\n101 key c up\n";
  options o = test_files::map_run(dir, "floor.tmj", 1, 330, 4);
  o.input = (dir / "input.txt").string();
  ASSERT_EQ(run(o), 0);
  const auto t = test_files::read_trace_rows(test_files::slurp(o.trace), [](const test_files::trace_row& c) {
    return frame_row{c.at("special"), c.at("rolling"), c.at("sounds")};
  });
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
