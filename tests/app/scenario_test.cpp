// Whole-game scenarios through the harness: a scripted run (fixed seed, --input, --trace) on a
// small map from tests/data/levels that holds only what the scenario needs, checked row by row.
// Trace rows show the world at the end of their frame; an input event for frame F reaches the
// game in the input phase of F, and the hero acts on the key flags sampled at the end of the
// frame before, so a key pressed in frame F first moves the hero in frame F + 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "harness_run.hpp"
#include "art/registry.hpp"
#include "engine/world.hpp"
#include "game/core/screen_ids.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uint64_t kSeed = 11;
constexpr double kNear = 1e-6;  // trace numbers are printed with 10 significant digits

// The game's speeds, amounts and timings that the scenarios check.
constexpr double kWalk = 4;           // px per frame
constexpr double kJump = -12;         // vsp a jump gives
constexpr double kGravity = 1.1;      // added to vsp per airborne frame
constexpr double kFullHealth = 24;
constexpr int kBatteryFull = 60 * eng::kFrameRate;
constexpr int kCellCharge = 10 * eng::kFrameRate;
constexpr double kCellScore = 5;
constexpr double kCellEnergyMin = 6, kCellEnergyMax = 10;
constexpr double kStageEnergy = 100;  // weapon energy at the start of a stage
constexpr double kDeathAnimSpeed = 0.25;  // picture frames per game frame
constexpr long kPauseAfterDeath = 15;     // frames between the end of the burst and the scoreboard

using test_files::fresh_dir;
using test_files::slurp;

using test_files::test_level;

// A map's height in pixels: the bottom of its area.
double map_height(const std::string& file) {
  const json m = json::parse(slurp(test_level(file)));
  return m["height"].get<double>() * m["tileheight"].get<double>();
}

// One edge of a named rectangle of a fixture map ("left", "right", "top" or "bottom").
double map_edge(const std::string& file, const std::string& object, const std::string& edge) {
  const json m = json::parse(slurp(test_level(file)));
  for (const json& layer : m["layers"])
    for (const json& o : layer.value("objects", json::array())) {
      if (o.value("name", "") != object) continue;
      const double x = o["x"], y = o["y"], w = o["width"], h = o["height"];
      if (edge == "left") return x;
      if (edge == "right") return x + w;
      if (edge == "top") return y;
      if (edge == "bottom") return y + h;
    }
  ADD_FAILURE() << file << " has no object '" << object << "' with an edge '" << edge << "'";
  return std::nan("");
}

// A custom property of a named object of a fixture map.
double map_property(const std::string& file, const std::string& object, const std::string& property) {
  const json m = json::parse(slurp(test_level(file)));
  for (const json& layer : m["layers"])
    for (const json& o : layer.value("objects", json::array()))
      if (o.value("name", "") == object)
        for (const json& p : o.value("properties", json::array()))
          if (p.value("name", "") == property) return p["value"].get<double>();
  ADD_FAILURE() << file << " has no object '" << object << "' with a property '" << property << "'";
  return std::nan("");
}

// The trace of a run, one row per frame, read by column name.
class trace {
 public:
  explicit trace(const std::string& csv) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    const auto names = test_files::split_cells(line);
    for (std::size_t i = 0; i < names.size(); ++i) column_[names[i]] = i;
    while (std::getline(in, line)) rows_.push_back(test_files::split_cells(line));
  }

  long frames() const { return static_cast<long>(rows_.size()); }
  const std::string& text(long frame, const std::string& col) const {
    return rows_.at(static_cast<std::size_t>(frame)).at(column_.at(col));
  }
  bool blank(long frame, const std::string& col) const { return text(frame, col).empty(); }
  double num(long frame, const std::string& col) const {
    const std::string& t = text(frame, col);
    EXPECT_FALSE(t.empty()) << "frame " << frame << ": column " << col << " is empty";
    return t.empty() ? std::nan("") : std::stod(t);
  }
  // The change of a column in a frame.
  double delta(long frame, const std::string& col) const { return num(frame, col) - num(frame - 1, col); }
  // The first frame at or after `from` whose column passes the test; -1 when none does.
  template <class Test>
  long first(long from, const std::string& col, Test test) const {
    for (long f = from; f < frames(); ++f)
      if (test(text(f, col))) return f;
    return -1;
  }

 private:
  std::map<std::string, std::size_t> column_;
  std::vector<std::vector<std::string>> rows_;
};

struct scenario {
  std::string map;    // a fixture of tests/data/levels, or empty for the area's own layout
  std::string input;  // the --input script
  long frames = 60;
  std::string start = "Elita_screen00";
  int hero = 0;
};

options options_for(const scenario& s, const fs::path& dir) {
  options o = test_files::headless_run(dir, s.frames, kSeed);
  o.start = s.start;
  o.hero = s.hero;
  if (!s.map.empty()) o.level = test_level(s.map).string();
  std::ofstream(dir / "input.txt") << s.input;
  o.input = (dir / "input.txt").string();
  o.trace = (dir / "trace.csv").string();
  return o;
}

trace run_scenario(const scenario& s, const fs::path& dir) {
  const options o = options_for(s, dir);
  EXPECT_EQ(run(o), 0);
  return trace(slurp(o.trace));
}

// The run with a dump of every frame; returns the hero's box of each frame (empty once it is gone).
std::vector<std::vector<double>> hero_boxes(const scenario& s, const fs::path& dir) {
  options o = options_for(s, dir);
  for (long f = 0; f < s.frames; ++f) o.dumps.push_back({f, (dir / ("d" + std::to_string(f) + ".json")).string()});
  EXPECT_EQ(run(o), 0);
  std::vector<std::vector<double>> boxes;
  for (const frame_file& d : o.dumps) {
    const json j = json::parse(slurp(d.file));
    std::vector<double> box;
    for (const json& i : j["instances"])
      if (i["type"].get<std::string>().rfind("Hero_", 0) == 0 && i["bbox"].is_array())
        box = i["bbox"].get<std::vector<double>>();
    boxes.push_back(box);
  }
  return boxes;
}

// ---- movement ----------------------------------------------------------------------------------

TEST(Scenario, AJumpRisesTwelveTwiceThenSlowsByGravityEachFrame) {
  constexpr long kPress = 20;  // the hero has long landed on the floor
  const std::string in = std::to_string(kPress) + " key x down\n" + std::to_string(kPress + 1) + " key x up\n";
  const trace t = run_scenario({"floor.tmj", in, 60}, fresh_dir("jump"));
  ASSERT_EQ(t.frames(), 60);
  ASSERT_EQ(t.num(kPress - 1, "grounded"), 1);

  // The press frame: the hero stepped before the sampler saw X.
  EXPECT_NEAR(t.delta(kPress, "hero_y"), 0, kNear);
  // The hero sees the press: the jump speed is set after this frame's move, so it does not rise yet.
  EXPECT_NEAR(t.delta(kPress + 1, "hero_y"), 0, kNear);
  EXPECT_NEAR(t.num(kPress + 1, "vsp"), kJump, kNear);
  // The ground test comes before the move, so the first rising frame still counts as grounded and
  // takes no gravity: two rises of 12, then 1.1 less each frame.
  EXPECT_EQ(t.num(kPress + 2, "grounded"), 1);
  EXPECT_EQ(t.num(kPress + 3, "grounded"), 0);
  EXPECT_NEAR(t.delta(kPress + 2, "hero_y"), kJump, kNear);
  EXPECT_NEAR(t.delta(kPress + 3, "hero_y"), kJump, kNear);
  for (int k = 1; k <= 12; ++k) {
    const long f = kPress + 3 + k;
    EXPECT_NEAR(t.delta(f, "hero_y"), kJump + kGravity * k, kNear) << "frame " << f;
  }
}

// The hero meets a solid block and ends with its box touching it (a wall) or one pixel short of
// it (a ceiling), never inside it. `sense` +1 watches an edge that grows towards the block, −1 one
// that shrinks towards it.
struct stop_case {
  const char* name;
  const char* map;
  const char* input;
  const char* block;      // the block's object name in the map
  const char* block_edge;  // the edge of the block the hero meets
  int hero_edge;           // index into the hero's box [left, top, right, bottom]
  int sense;
  double gap;  // pixels left between the hero and the block
};

void PrintTo(const stop_case& c, std::ostream* os) { *os << c.name; }

class SolidBlock : public testing::TestWithParam<stop_case> {};

TEST_P(SolidBlock, StopsTheHeroAgainstIt) {
  const stop_case& c = GetParam();
  const auto boxes = hero_boxes({c.map, c.input, 45}, fresh_dir(c.name));
  const double block = map_edge(c.map, c.block, c.block_edge);
  const double target = block - c.sense * c.gap;
  double reach = -1e9;  // the hero's furthest edge towards the block, in the sense's direction
  for (std::size_t f = 0; f < boxes.size(); ++f) {
    ASSERT_EQ(boxes[f].size(), 4u) << "no hero at frame " << f;
    reach = std::max(reach, c.sense * boxes[f][static_cast<std::size_t>(c.hero_edge)]);
  }
  EXPECT_DOUBLE_EQ(c.sense * reach, target);
}

// wall.tmj: the hero walks right from x 96 in steps of 4 into a wall whose left side is at 200.
// ceiling.tmj: its floor stands the hero at a whole y, so the two 12 px rises keep whole pixels
// and the second one meets the ceiling.
INSTANTIATE_TEST_SUITE_P(Scenario, SolidBlock,
                         testing::Values(stop_case{"wall", "wall.tmj", "10 key right down\n", "wall", "left", 2, +1, 0},
                                         stop_case{"ceiling", "ceiling.tmj", "10 key x down\n11 key x up\n", "ceiling",
                                                   "bottom", 1, -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Standing on the one-way platform with down held, X held for n frames.
struct drop_case {
  int frames_held;
  bool drops;
};
void PrintTo(const drop_case& c, std::ostream* os) { *os << "X held " << c.frames_held << " frames"; }

class OneWayPlatform : public testing::TestWithParam<drop_case> {};

TEST_P(OneWayPlatform, DownWithJumpDropsOnlyWhenHeldTwoFramesOrMore) {
  const drop_case& c = GetParam();
  constexpr long kDown = 15, kPress = 20, kLetGo = 40;
  constexpr double kLandingSlack = 1;  // a landing stops within a pixel of the ground
  std::ostringstream in;
  in << kDown << " key down down\n"
     << kPress << " key x down\n"
     << kPress + c.frames_held << " key x up\n"
     << kLetGo << " key down up\n";
  const trace t = run_scenario({"one_way.tmj", in.str(), 70}, fresh_dir("one_way_" + std::to_string(c.frames_held)));
  const long last = t.frames() - 1;
  const double on_platform = t.num(kPress, "hero_y");
  ASSERT_EQ(t.num(kPress, "grounded"), 1) << "the hero should stand on the platform before the press";
  ASSERT_LT(on_platform, map_edge("one_way.tmj", "platform", "top")) << "and not on the floor";

  EXPECT_EQ(t.num(last, "grounded"), 1);
  if (c.drops) {
    // It falls through and lands on the floor: as far down as the floor lies below the platform
    // (give or take the part of a pixel that a landing leaves).
    const double drop = map_edge("one_way.tmj", "floor", "top") - map_edge("one_way.tmj", "platform", "top");
    EXPECT_NEAR(t.num(last, "hero_y") - on_platform, drop, kLandingSlack)
        << "held " << c.frames_held << " frames: the hero should have dropped through onto the floor";
  } else {
    EXPECT_NEAR(t.num(last, "hero_y"), on_platform, kNear) << "held " << c.frames_held << " frames";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenario, OneWayPlatform, testing::Values(drop_case{1, false}, drop_case{2, true}, drop_case{3, true}),
                         [](const auto& info) { return "held_" + std::to_string(info.param.frames_held); });

struct belt_case {
  const char* map;
  double dx;
};

void PrintTo(const belt_case& c, std::ostream* os) { *os << c.map; }

class Conveyor : public testing::TestWithParam<belt_case> {};

TEST_P(Conveyor, CarriesAStandingHeroOnePixelAFrame) {
  const belt_case& c = GetParam();
  const trace t = run_scenario({c.map, "", 40}, fresh_dir(std::string("belt_") + c.map));
  const long landed = t.first(0, "grounded", [](const std::string& v) { return v == "1"; });
  ASSERT_GE(landed, 0) << "the hero never landed";
  for (long f = landed + 1; f < t.frames(); ++f) {
    EXPECT_EQ(t.num(f, "grounded"), 1) << "frame " << f;
    EXPECT_NEAR(t.delta(f, "hero_x"), c.dx, kNear) << "frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenario, Conveyor,
                         testing::Values(belt_case{"conveyor_right.tmj", +1}, belt_case{"conveyor_left.tmj", -1}),
                         [](const auto& info) { return info.param.dx > 0 ? std::string("right") : std::string("left"); });

// ---- the end of a stage ------------------------------------------------------------------------

// From the frame whose end found the shared health at 0: the hero's next step destroys it and the
// reactor together, the death burst plays once, and 15 frames after it the scoreboard follows.
void expect_death_then_scoreboard(const trace& t, long zero) {
  const long gone = zero + 1;
  ASSERT_LT(gone, t.frames());
  EXPECT_FALSE(t.blank(zero, "hero_x")) << "frame " << zero << ": the hero is destroyed by its own next step";
  EXPECT_FALSE(t.blank(zero, "battery"));
  EXPECT_TRUE(t.blank(gone, "hero_x")) << "frame " << gone;
  EXPECT_TRUE(t.blank(gone, "battery")) << "frame " << gone << ": the reactor goes with the hero";
  EXPECT_EQ(t.num(gone, "health"), 0);

  // The burst appears in the hero's last frame and animates from that frame on.
  const int burst = art::sprites()[static_cast<std::size_t>(art::pic("sp_elita_die"))].frames;
  const long burst_end = gone + std::lround(burst / kDeathAnimSpeed) - 1;
  const long scoreboard = burst_end + kPauseAfterDeath;
  ASSERT_LT(scoreboard, t.frames());
  EXPECT_EQ(t.num(scoreboard - 1, "room"), game::Elita_screen00);
  EXPECT_EQ(t.num(scoreboard, "room"), game::room_score);
}

TEST(Scenario, FallingIntoAPitEndsTheStageThroughTheSharedHealth) {
  // Run right from the left floor into the gap of pit.tmj and fall out of the bottom of the area.
  const trace t = run_scenario({"pit.tmj", "10 key right down\n30 key right up\n", 140}, fresh_dir("pit"));
  const long zero = t.first(0, "health", [](const std::string& v) { return v == "0"; });
  ASSERT_GT(zero, 0) << "the hero never died";
  EXPECT_EQ(t.num(zero - 1, "health"), kFullHealth);
  EXPECT_GT(t.num(zero, "hero_y"), map_height("pit.tmj")) << "only a hero below the area dies of it";
  expect_death_then_scoreboard(t, zero);
}

TEST(Scenario, WithoutCellsTheBatteryEndsTheStageAfterSixtySeconds) {
  // A reactor and a floor, no cell generator: nothing ever charges the battery.
  const trace t = run_scenario({"reactor_no_cells.tmj", "", kBatteryFull + 80}, fresh_dir("battery"));
  for (long f = 0; f < kBatteryFull; ++f) {
    ASSERT_EQ(t.num(f, "battery"), kBatteryFull - 1 - f) << "frame " << f;
    ASSERT_EQ(t.num(f, "health"), kFullHealth) << "frame " << f;
  }
  // Found empty: the whole health goes and the battery starts again, for nothing.
  const long spent = kBatteryFull;
  EXPECT_EQ(t.num(spent, "health"), 0);
  EXPECT_EQ(t.num(spent, "battery"), kBatteryFull);
  expect_death_then_scoreboard(t, spent);
}

TEST(Scenario, ACellTakenAtFiftyNineSecondsFillsTheBatteryToSixtyNotSixtyNine) {
  // cell_at_59s.tmj: the cell lies where the hero appears, and the reactor starts one frame above
  // 59 seconds, so its first step leaves 59 seconds when the hero touches the cell.
  ASSERT_EQ(map_property("cell_at_59s.tmj", "reactor", "reactor_tim") - 1, kBatteryFull - eng::kFrameRate);
  const trace t = run_scenario({"cell_at_59s.tmj", "", 5}, fresh_dir("cell"));
  EXPECT_EQ(t.num(0, "score"), kCellScore);
  EXPECT_EQ(t.num(0, "battery"), kBatteryFull)
      << "59 s plus a cell's " << kCellCharge << " frames is cut back to 60 s";
  EXPECT_GE(t.num(0, "energy"), kStageEnergy + kCellEnergyMin);
  EXPECT_LE(t.num(0, "energy"), kStageEnergy + kCellEnergyMax);
  EXPECT_NE(t.text(0, "sounds").find("snd_pik4"), std::string::npos);
  EXPECT_EQ(t.num(1, "battery"), kBatteryFull - 1);
  EXPECT_EQ(t.num(1, "score"), kCellScore) << "one cell, taken once";
}

// ---- touch layouts -----------------------------------------------------------------------------

// At the default device size 1152x640 the 576x320 area design fits with scale 2 and no margins,
// so one percent of the width is 11.52 device pixels and one percent of the height 6.4.
constexpr double kScale = 2;
constexpr double kPercentX = 576.0 / 100 * kScale, kPercentY = 320.0 / 100 * kScale;

struct device_point {
  double x, y;
};

// The middle of an arrow region (anchored by its top-left corner, 60 x 125 design pixels).
constexpr device_point arrow_middle(double p, double q) {
  return {p * kPercentX + 60 / 2.0 * kScale, q * kPercentY + 125 / 2.0 * kScale};
}

struct touch_case {
  const char* name;
  int joy1;  // 1 buttons, 0 joystick
  int joy2;  // 1 movement on the left, 0 mirrored
  device_point press;
  device_point drag;  // where the touch moves two frames later
  double dx;          // expected hero_x change per frame while it is held
};

// Right arrow: 17 %, 54 % with the movement controls on the left; 77 %, 54 % mirrored.
constexpr device_point kRightArrow = arrow_middle(17, 54), kRightArrowMirrored = arrow_middle(77, 54);
// The joystick: a press in the movement half of the 576 design width (left of 288, or right of
// it when mirrored) and a drag of 50 design pixels, well past the 15 px dead zone.
constexpr device_point kLeftHalf{100 * kScale, 200 * kScale}, kRightHalf{400 * kScale, 200 * kScale};
constexpr device_point shifted(device_point p, double design_dx) { return {p.x + design_dx * kScale, p.y}; }

void PrintTo(const touch_case& c, std::ostream* os) { *os << c.name; }

class TouchLayout : public testing::TestWithParam<touch_case> {};

TEST_P(TouchLayout, APrimaryTouchMovesTheHeroAsTheLayoutSays) {
  const touch_case& c = GetParam();
  const fs::path dir = fresh_dir(std::string("touch_") + c.name);
  {  // A first launch writes the player's file; the options screen would then change these two.
    options first;
    first.headless = true;
    first.frames = 1;
    first.save_dir = dir.string();
    ASSERT_EQ(run(first), 0);
    std::string ini = slurp(dir / "kelvanecw.ini");
    for (const auto& [key, value] : {std::pair{"joy1=", c.joy1}, std::pair{"joy2=", c.joy2}}) {
      const auto at = ini.find(key);
      ASSERT_NE(at, std::string::npos) << key;
      ini.replace(at, ini.find('\n', at) - at, key + std::to_string(value));
    }
    std::ofstream(dir / "kelvanecw.ini", std::ios::binary) << ini;
  }
  constexpr long kPress = 10, kDrag = 12;
  std::ostringstream in;
  in << kPress << " touch 0 down " << c.press.x << ' ' << c.press.y << '\n'
     << kDrag << " touch 0 move " << c.drag.x << ' ' << c.drag.y << '\n';
  const trace t = run_scenario({"floor.tmj", in.str(), 30}, dir);
  // The flags of the drag frame move the hero from the next frame on.
  for (long f = kDrag + 1; f < t.frames(); ++f) EXPECT_NEAR(t.delta(f, "hero_x"), c.dx, kNear) << "frame " << f;
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, TouchLayout,
    testing::Values(touch_case{"buttons_right_arrow", 1, 1, kRightArrow, kRightArrow, +kWalk},
                    touch_case{"buttons_mirrored_right_arrow", 1, 0, kRightArrowMirrored, kRightArrowMirrored, +kWalk},
                    touch_case{"buttons_mirrored_nothing_left", 1, 0, kRightArrow, kRightArrow, 0},
                    touch_case{"joystick_drag_right", 0, 1, kLeftHalf, shifted(kLeftHalf, 50), +kWalk},
                    touch_case{"joystick_wrong_half", 0, 1, kRightHalf, shifted(kRightHalf, 50), 0},
                    touch_case{"joystick_mirrored_drag_left", 0, 0, kRightHalf, shifted(kRightHalf, -50), -kWalk}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- replay ------------------------------------------------------------------------------------

TEST(Scenario, AnAreaRunWithInputReplaysByteForByte) {
  // Area 2's own layout, with its cells (random spots and energy), keys and a touch on the jump
  // button; the trace and the full state at the end must both come out the same.
  const fs::path dir = fresh_dir("scenario_replay");
  const scenario s{"",
                   "5 key right down\n40 key x down\n41 key x up\n90 key right up\n95 key left down\n"
                   "120 touch 1 down 1060 576\n121 touch 1 up 1060 576\n200 key left up\n210 key down down\n"
                   "214 key down up\n250 key z down\n300 key z up\n",
                   400, "Elita_screen01", 1};
  struct record {
    std::string trace_csv, last_dump;
  };
  auto once = [&](const std::string& name) {
    fs::remove(dir / "kelvanecw.ini");
    options o = options_for(s, dir);
    o.trace = (dir / (name + ".csv")).string();
    o.dumps.push_back({s.frames - 1, (dir / (name + ".json")).string()});
    EXPECT_EQ(run(o), 0);
    return record{slurp(o.trace), slurp(dir / (name + ".json"))};
  };
  const record a = once("a"), b = once("b");
  const trace t(a.trace_csv);
  ASSERT_EQ(t.frames(), s.frames);
  EXPECT_EQ(t.num(0, "room"), game::Elita_screen01);
  EXPECT_FALSE(a.last_dump.empty());
  EXPECT_EQ(a.trace_csv, b.trace_csv);
  EXPECT_EQ(a.last_dump, b.last_dump);
}

}  // namespace
}  // namespace app
