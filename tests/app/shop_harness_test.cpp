// The shop and the selection screens through the harness, by touch alone: area 2 bought with
// exactly the 1000 credits of a first launch (in the file at once), the dialog deaf for its first
// frames, one answer taken, closing in 6 + 20 frames, then Zeta and START into area 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "harness_run.hpp"
#include "game/core/save_file.hpp"
#include "platform/file_storage.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test_files::fresh_dir;
using test_files::slurp;

constexpr int kOpened = 25;    // SELECT on locked area 2
constexpr int kAnswered = 28;  // YES on the dialog's fourth frame; taps on its 2nd and 3rd are ignored

options walk(const fs::path& dir, long frames) {
  options o = test_files::headless_run(dir, frames, 5);
  o.width = 1152;
  o.height = 640;
  o.start = "main_menu";
  o.input = std::string(KELVANE_TEST_DATA) + "/shop_walk.txt";
  return o;
}

nlohmann::json dialog_in(const nlohmann::json& dump) {
  for (const auto& i : dump["instances"])
    if (i["type"] == "unlock_dialog") return i;
  return nullptr;
}

TEST(ShopHarness, AreaTwoBoughtByTouchWithExactlyTheCreditsThenZetaIntoIt) {
  const fs::path dir = fresh_dir("shop_walk");
  {
    // Stopped right after the YES frame: the purchase is already in the file.
    const fs::path save = dir / "at_once";
    ASSERT_EQ(run(walk(save, kAnswered + 1)), 0);
    plat::file_storage files(save.string());
    game::GameState s;
    game::set_startup_defaults(s);
    game::save_init(s, files, std::string(game::kSaveName));
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.global_available_level[1], 1);
  }
  options o = walk(dir / "whole", 210);
  for (int f : {kOpened, kAnswered - 1, kAnswered, kAnswered + 6, kAnswered + 7, kAnswered + 25, kAnswered + 26, 205})
    o.dumps.push_back({f, (dir / ("d" + std::to_string(f) + ".json")).string()});
  ASSERT_EQ(run(o), 0);
  auto at = [&](int f) { return nlohmann::json::parse(slurp(dir / ("d" + std::to_string(f) + ".json"))); };
  const auto opened = at(kOpened);
  EXPECT_EQ(opened["room"]["name"], "level_selection_r");
  ASSERT_FALSE(dialog_in(opened).is_null());
  EXPECT_EQ(dialog_in(opened)["kind"], 5);
  EXPECT_EQ(dialog_in(opened)["item"], 1);
  const auto deaf = at(kAnswered - 1);
  EXPECT_EQ(deaf["globals"]["money"], 1000);
  EXPECT_EQ(dialog_in(deaf)["stato"], 0);
  EXPECT_EQ(dialog_in(deaf)["wait"], 0);
  const auto answered = at(kAnswered);
  EXPECT_EQ(answered["globals"]["money"], 0);
  EXPECT_EQ(answered["globals"]["global_available_level"][1], 1);
  EXPECT_EQ(dialog_in(answered)["stato"], 3);
  EXPECT_EQ(dialog_in(at(kAnswered + 6))["image_alpha"], 1);   // the 6 frames of waiting
  EXPECT_NEAR(dialog_in(at(kAnswered + 7))["image_alpha"].get<double>(), 0.95, 1e-9);
  EXPECT_FALSE(dialog_in(at(kAnswered + 25)).is_null());        // the last of the 20 fading frames
  EXPECT_TRUE(dialog_in(at(kAnswered + 26)).is_null());
  const auto stage = at(205);
  EXPECT_EQ(stage["room"]["name"], "Elita_screen01");
  EXPECT_EQ(stage["globals"]["tipo2"], 1);
  EXPECT_EQ(stage["globals"]["global_available_weapons"], nlohmann::json::array({0, -1, -1}));
  EXPECT_EQ(stage["globals"]["money"], 0);
}

}  // namespace
}  // namespace app
