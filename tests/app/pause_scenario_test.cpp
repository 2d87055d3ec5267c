// The pause through the harness, driven as a player would: E and the pause button's touch region
// pause, a click on Resume goes on, the game coming back to the foreground pauses by itself,
// further requests while paused change nothing, and a click on Exit leaves for the main menu
// with the credits saved. While paused the director's phase and timers stand still.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "engine/memory_storage.hpp"
#include "files.hpp"
#include "game/core/game_state.hpp"
#include "game/core/save_file.hpp"
#include "game/core/screen_ids.hpp"
#include "trace_table.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test_files::fresh_dir;
using test_files::read_trace_table;
using test_files::slurp;

// Device pixels at 1152 × 640 (scale 2, no margins): the view's centre is (576, 320), Resume
// stands 20 play-area pixels above it and Exit 20 below; the pause region is centred at
// (4 %, 12 %) of the area design.
constexpr const char* kScript = R"(# a player pauses and comes back
200 key e down
201 key e up
230 touch 0 down 576 280
231 touch 0 up 576 280
260 touch 1 down 46 77
261 touch 1 up 46 77
270 key e down
271 key e up
280 app suspend
285 app resume
300 touch 0 down 576 280
301 touch 0 up 576 280
320 app suspend
330 app resume
360 touch 0 down 576 360
361 touch 0 up 576 360
)";

TEST(PauseScenario, KeysTouchesAndTheForegroundPauseResumeAndExit) {
  const fs::path dir = fresh_dir("pause_scenario");
  {
    std::ofstream(dir / "input.txt") << kScript;
  }
  options o;
  o.headless = true;
  o.seed = 5;
  o.save_dir = dir.string();
  o.start = "Elita_screen00";
  o.hero = 0;
  o.frames = 380;
  o.input = (dir / "input.txt").string();
  o.trace = (dir / "trace.csv").string();
  ASSERT_EQ(run(o), 0);
  const auto t = read_trace_table(slurp(o.trace));
  ASSERT_EQ(t.size(), 380u);
  const auto at = [&t](int f, const char* col) { return t[static_cast<std::size_t>(f)].at(col); };
  // Paused spans: [200, 230), [260, 300), [330, 360) and then Exit.
  struct span {
    int from, to;
  };
  const auto battery = [&at](int f) { return std::stol(at(f, "battery")); };
  for (span p : {span{200, 230}, span{260, 300}, span{330, 360}}) {
    SCOPED_TRACE(p.from);
    for (int f = p.from; f < p.to; ++f) {
      EXPECT_EQ(at(f, "stato"), at(p.from - 1, "stato")) << f;
      EXPECT_EQ(at(f, "instances"), at(p.from, "instances")) << "one pair of buttons, nothing else moves: " << f;
      EXPECT_EQ(at(f, "battery"), "") << "the reactor is asleep: " << f;
    }
    // The battery kept its charge through the pause: one frame's drain since the last awake frame.
    if (p.to < 360) {
      EXPECT_EQ(battery(p.to), battery(p.from - 1) - 1);
    }
  }
  EXPECT_FALSE(at(199, "stato").empty());
  EXPECT_EQ(at(359, "room"), "1");
  EXPECT_EQ(at(360, "room"), std::to_string(game::main_menu));
  eng::memory_storage back_store;
  back_store.write(std::string(game::kSaveName), slurp(dir / "kelvanecw.ini"));
  game::GameState back;
  game::set_startup_defaults(back);
  ASSERT_TRUE(game::save_init(back, back_store, std::string(game::kSaveName)));
  EXPECT_EQ(std::to_string(static_cast<long long>(back.money)), at(359, "money"));
}

}  // namespace
}  // namespace app
