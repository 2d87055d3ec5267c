// Whole runs through the harness: what a first launch leaves in the save folder, what the trace
// shows, and that a run replays byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <sstream>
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

options headless(const fs::path& dir, long frames) { return test_files::headless_run(dir, frames, 5); }

// Splits text at newlines. A final newline adds no empty entry, so the size is the number of lines
// written; a blank line in the middle still counts.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Runs 120 frames in an empty save folder, then checks the save file, the trace and one dump
// against each other. Frame 19 is the frame where the room changes, which is why it is the one
// dumped.
TEST(Harness, AFirstLaunchWritesTheSaveFileAndTracesTheScreensInOrder) {
  const fs::path dir = fresh_dir("first");
  options o = headless(dir, 120);
  o.trace = (dir / "trace.csv").string();
  o.dumps.push_back({19, (dir / "d19.json").string()});
  ASSERT_EQ(run(o), 0);

  // Entries ending in the equals sign check only that the key is present; the others also pin the
  // value.
  const std::string ini = slurp(dir / "kelvanecw.ini");
  for (const char* key : {"[check]", "init=1", "[options]", "music=1", "sfx=1", "joy1=1", "joy2=1", "[score]",
                          "money=MTAwMA==", "level4n4=", "char55=", "[unlock]", "level5=", "wepe7=", "turret7=",
                          "char5="})
    EXPECT_NE(ini.find(key), std::string::npos) << key;

  const auto rows = lines(slurp(dir / "trace.csv"));
  // The header plus one row for each of the 120 frames, so frame n is at rows[n + 1].
  ASSERT_EQ(rows.size(), 121u);
  // rfind with position 0 can match only at the start of the text, which makes it a prefix test.
  // Columns added after sounds would still pass, but renaming or reordering these would not.
  EXPECT_EQ(rows[0].rfind("frame,room,hero_x,hero_y,hsp,vsp,grounded,hit,invincible,health,energy,battery,score,"
                          "money,weapon,stato,enemies,instances,sounds",
                          0),
            0u);
  EXPECT_EQ(rows[1].rfind("0,6,", 0), 0u);    // frame 0 on the title
  EXPECT_EQ(rows[20].rfind("19,7,", 0), 0u);  // the fade is dark at frame 19: the logos from its end
  EXPECT_EQ(rows[120].rfind("119,7,", 0), 0u);

  const auto d = nlohmann::json::parse(slurp(dir / "d19.json"));
  EXPECT_EQ(d["frame"], 19);
  EXPECT_EQ(d["room"]["index"], 7);
  EXPECT_EQ(d["room"]["name"], "room_logos");
  // The room records the frame it was entered, which must agree with the trace: frame 19 is the
  // first row checked in room 7.
  EXPECT_EQ(d["room"]["entered"], 19);
  EXPECT_EQ(d["globals"]["money"], 1000);
  EXPECT_EQ(d["globals"]["health"], 24);
  EXPECT_EQ(d["view"]["port"].size(), 4u);
  ASSERT_TRUE(d.contains("instances"));
  ASSERT_TRUE(d.contains("draws"));
  ASSERT_TRUE(d.contains("sounds"));
  EXPECT_TRUE(d.contains("music"));
}

TEST(Harness, TheSameSeedAndInputReplayByteForByte) {
  const fs::path dir = fresh_dir("replay");
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before a run reads it.
  std::ofstream(dir / "in.txt") << "2 key right down\n30 key x down\n31 key x up\n40 touch 0 down 100 500\n"
                                   "44 touch 0 up 100 500\n";
  auto once = [&](const char* name) {
    // Both runs share the folder, so the save file left by the first must go, or the second would
    // start from a different state. Removing a file that is not there is no error, which covers
    // the first pass.
    fs::remove(dir / "kelvanecw.ini");
    options o = headless(dir, 90);
    o.start = "Elita_screen00";
    o.hero = 2;
    o.input = (dir / "in.txt").string();
    o.trace = (dir / name).string();
    EXPECT_EQ(run(o), 0);
    return slurp(dir / name);
  };
  const std::string a = once("a.csv"), b = once("b.csv");
  // slurp gives an empty string for a file it cannot open, so without this check two absent traces
  // would compare as equal.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST(Harness, ScreenshotsAreRealPngFiles) {
  const fs::path dir = fresh_dir("shot");
  options o = headless(dir, 3);
  o.width = 320;
  o.height = 200;
  // Three frames are numbered 0 to 2, so this captures the last one.
  o.screenshots.push_back({2, (dir / "s.png").string()});
  ASSERT_EQ(run(o), 0);
  const std::string png = slurp(dir / "s.png");
  // A PNG file opens with an 8-byte signature whose bytes 1 to 3 are the letters PNG. The size
  // must exceed the signature alone, and the assertion also keeps substr within the text.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

// What a run was asked to record must reach its file whole; the always-full device stands for a
// full disk. Each failure is one line and a status that is not 0.
TEST(Harness, OutputsThatCannotBeWrittenInFullFailTheRun) {
  // The cases cover two ways to fail: /dev/full opens normally and refuses the data when it is
  // written, while a path in a folder that does not exist cannot be opened at all.
  const fs::path dir = fresh_dir("outputs");
  fs::create_directories(dir / "a folder");
  // One case: ask changes otherwise valid options, says is the option name that the error line
  // must contain, and status is the expected return value of run.
  struct hostile {
    const char* what;
    std::function<void(options&)> ask;
    const char* says;
    int status;
  };
  // Outputs that fail give status 1; an input that cannot be read gives 2, the same status as a
  // bad level or start. Some of the lambdas hold dir by reference, so the table must not outlive
  // it.
  const hostile cases[] = {
      {"trace on a full disk", [](options& o) { o.trace = "/dev/full"; }, "--trace", 1},
      {"trace in no folder", [&](options& o) { o.trace = (dir / "none" / "t.csv").string(); }, "--trace", 1},
      {"dump on a full disk", [](options& o) { o.dumps.push_back({1, "/dev/full"}); }, "--dump", 1},
      {"screenshot on a full disk", [](options& o) { o.screenshots.push_back({1, "/dev/full"}); }, "--screenshot", 1},
      {"service log on a full disk",
       [](options& o) {
         // The log only fails if something is written to it. This platform and start screen make
         // service calls, whereas the same screen on the default platform logs none, as the
         // service log test below shows.
         o.platform = "android";
         o.start = "Elita_screen01";
         o.service_log = "/dev/full";
       },
       "--service-log", 1},
      {"input that is a folder", [&](options& o) { o.input = (dir / "a folder").string(); }, "--input", 2},
  };
  for (const hostile& c : cases) {
    SCOPED_TRACE(c.what);
    options o = headless(dir, 3);
    c.ask(o);
    ::testing::internal::CaptureStderr();
    const int status = run(o);
    // Ends the capture before the checks, so that their own failure messages are not swallowed.
    // The checks are EXPECTs, so one failing case does not stop the rest.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(lines(err).size(), 1u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

// Each half has a single fault: the first pairs a valid start screen with a level that is not
// JSON, the second names an unknown screen and sets no level.
TEST(Harness, ABrokenLevelOrBadStartIsAUsageError) {
  const fs::path dir = fresh_dir("bad");
  std::ofstream(dir / "broken.tmj") << "{ not json";
  options o = headless(dir, 1);
  o.start = "Elita_screen00";
  o.level = (dir / "broken.tmj").string();
  EXPECT_EQ(run(o), 2);
  options p = headless(dir, 1);
  p.start = "no_such_screen";
  EXPECT_EQ(run(p), 2);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(Harness, TheDumpWritesEachInstanceWithItsFieldsAndHandlesAsIds) {
  const fs::path dir = fresh_dir("dump");
  options o = headless(dir, 2);
  o.start = "Elita_screen00";
  o.hero = 4;  // Nick: his shield is a handle field
  o.dumps.push_back({1, (dir / "d.json").string()});
  ASSERT_EQ(run(o), 0);
  const auto d = nlohmann::json::parse(slurp(dir / "d.json"));
  // These point into d, which is const and lives to the end of the test, so they stay valid after
  // the loop.
  const nlohmann::json* hero = nullptr;
  const nlohmann::json* special = nullptr;
  // Maps every instance id to its type, so that a handle can be resolved whichever order the hero
  // and its shield appear in.
  std::map<long long, std::string> types;
  for (const auto& i : d["instances"]) {
    types[i["id"].get<long long>()] = i["type"];
    if (i["type"] == "Hero_Nick") hero = &i;
    if (i["type"] == "special_button") special = &i;
  }
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ((*hero)["sprite"].get<std::string>().rfind("sp_nic_", 0), 0u);
  EXPECT_EQ((*hero)["bbox"].size(), 4u);
  for (const char* f : {"hsp", "vsp", "grounded", "hit", "invincible", "walksp", "jumpsp", "grav", "current_weapon"})
    EXPECT_TRUE(hero->contains(f)) << f;
  // Asserted first because get throws on a value that is not a number, such as null.
  ASSERT_TRUE((*hero)["shieldx"].is_number());
  // An id that matches no instance yields an empty type here, so a dangling handle fails the
  // comparison instead of throwing.
  EXPECT_EQ(types[(*hero)["shieldx"].get<long long>()], "shield_nick");
  ASSERT_NE(special, nullptr);
  EXPECT_TRUE(special->contains("frame"));  // a field named like no built-in key keeps its own name
  // Globals that hold a handle are written as ids too, so this one must equal the hero's own id.
  EXPECT_EQ(d["globals"]["Hero"], (*hero)["id"]);
  EXPECT_EQ(d["music"], "stage_1");
  EXPECT_FALSE(d["draws"].empty());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Compares the whole log, so order and count matter as well as content. Every expected line
// carries frame -1, which means that neither frame 0 nor frame 1 may make a call.
TEST(Harness, ThePhoneAdvertRequestsOfAStageAreInTheServiceLog) {
  const fs::path dir = fresh_dir("service_log");
  options o = headless(dir, 2);
  o.platform = "android";
  o.start = "Elita_screen01";
  o.service_log = (dir / "services.log").string();
  ASSERT_EQ(run(o), 0);
  // Start-up, then the area: its layout's reactor loads an advert, its start-up code shows the
  // loaded one, and the new hero loads the next.
  EXPECT_EQ(slurp(dir / "services.log"),
            "-1 adverts init ad-unit-placeholder\n"
            "-1 leaderboard sign_in\n"
            "-1 adverts load\n"
            "-1 adverts show\n"
            "-1 adverts load\n");

  // The same screen with the platform left at its default must log nothing, which ties the calls
  // above to the phone platform and not to the stage itself.
  options desk = headless(dir, 2);
  desk.start = "Elita_screen01";
  desk.service_log = (dir / "desktop.log").string();
  ASSERT_EQ(run(desk), 0);
  EXPECT_EQ(slurp(dir / "desktop.log"), "");
}

}  // namespace
}  // namespace app
