// The menus through the harness: every menu screen can be started by name or number, Back on
// the main menu ends a run at the end of that frame, and the community links reach the service
// log by platform.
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
using test_files::fresh_dir;
using test_files::slurp;

// The third argument is the seed; fixing it at 5 leaves each test to give only its folder and its
// number of frames.
options headless(const fs::path& dir, long frames) { return test_files::headless_run(dir, frames, 5); }

TEST(MenuHarness, EveryMenuScreenStartsByNameOrNumber) {
  const std::vector<std::string> names{"room_logos",    "main_menu",    "room_score",     "level_selection_r",
                                       "tutorial_room", "room_credits", "room_options", "room_community",
                                       "selection_screen"};
  const fs::path dir = fresh_dir("menu_start");
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The list has to keep the order of the room numbers, which start here at 7: main_menu at i =
    // 1 gives 8, selection_screen at i = 8 gives 15.
    const int index = 7 + static_cast<int>(i);
    for (const std::string& start : {names[i], std::to_string(index)}) {
      options o = headless(dir, 1);
      o.start = start;
      // Frame 0 is the whole of a one-frame run. Each run writes the same d.json, so it is read
      // before the next one starts.
      o.dumps.push_back({0, (dir / "d.json").string()});
      ASSERT_EQ(run(o), 0) << start;
      const auto d = nlohmann::json::parse(slurp(dir / "d.json"));
      EXPECT_EQ(d["room"]["index"], index) << start;
      EXPECT_EQ(d["room"]["name"], names[i]) << start;
      if (names[i] == "selection_screen") {
        EXPECT_EQ(d["globals"]["global_choosen_level"], 1);
      }
    }
  }
}

TEST(MenuHarness, BackOnTheMainMenuEndsTheRunAtTheEndOfThatFrame) {
  const fs::path dir = fresh_dir("menu_back");
  // The temporary stream closes at the end of the statement, so the script is complete on disk
  // before run reads it.
  std::ofstream(dir / "in.txt") << "12 key backspace down\n13 key backspace up\n";
  // 200 frames reach far past the key press, so only an early end can keep frame 13 out of the
  // trace.
  options o = headless(dir, 200);
  o.start = "main_menu";
  o.input = (dir / "in.txt").string();
  o.trace = (dir / "t.csv").string();
  ASSERT_EQ(run(o), 0);
  const std::string t = slurp(dir / "t.csv");
  // The newline ties the match to the start of a row, so frame 112 cannot pass for 12; the 8 is
  // main_menu's number. This row shows that the frame of the press was still played and traced to
  // its end.
  EXPECT_NE(t.find("\n12,8,"), std::string::npos);
  EXPECT_EQ(t.find("\n13,"), std::string::npos);
}

// The expected links stand in the order of the touches. A touch that opens nothing has no entry,
// so one script gives 3, 5 or 4 links.
struct link_case {
  const char* platform;
  std::vector<std::string> opened;
};

// The links touched in turn, at their places on a 1152 × 640 device (the menu is drawn twice
// its size, 96 pixels in): comm, menu_FB, forum, then the two banners.
TEST(MenuHarness, CommunityLinksReachTheServiceLogByPlatform) {
  const std::vector<link_case> cases{
      {"desktop", {"https://example.com/pallwick", "https://example.com/kelvane-social", "https://example.com/forum"}},
      {"android",
       {"https://example.com/pallwick", "https://example.com/kelvane-social", "https://example.com/forum",
        "https://example.com/listing/skyforge", "https://example.com/play/tidewright"}},
      {"ios",
       {"https://example.com/pallwick", "https://example.com/kelvane-social", "https://example.com/forum",
        "https://example.com/appstore/skyforge"}}};
  const fs::path dir = fresh_dir("menu_links");
  // Taking the drawing back gives the menu's own x: (316 - 96) / 2 = 110, then 240 and 370 for the
  // upper row. The last touch lifts in frame 51, inside the 60 frames of the run.
  std::ofstream(dir / "in.txt") << "10 touch 1 down 316 240\n11 touch 1 up 316 240\n"
                                   "20 touch 1 down 576 240\n21 touch 1 up 576 240\n"
                                   "30 touch 1 down 836 240\n31 touch 1 up 836 240\n"
                                   "40 touch 1 down 348 428\n41 touch 1 up 348 428\n"
                                   "50 touch 1 down 804 428\n51 touch 1 up 804 428\n";
  for (const link_case& c : cases) {
    options o = headless(dir, 60);
    o.start = "room_community";
    o.platform = c.platform;
    o.input = (dir / "in.txt").string();
    // The runs share one log file, so the comparison below holds only if a run starts it anew
    // instead of adding to it.
    o.service_log = (dir / "log.txt").string();
    ASSERT_EQ(run(o), 0);
    std::vector<std::string> opened;
    std::ifstream log(dir / "log.txt");
    // The marker is 10 characters long with its spaces, so the text from at + 10 on is the bare
    // link; lines about other services are passed over.
    for (std::string line; std::getline(log, line);)
      if (const auto at = line.find(" web open "); at != std::string::npos) opened.push_back(line.substr(at + 10));
    EXPECT_EQ(opened, c.opened) << c.platform;
  }
}

}  // namespace
}  // namespace app
