// The command line: good values land in the options, bad ones give one line naming the option and
// exit status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "app/options.hpp"

namespace app {
namespace {

// Stands in for main: it puts a program name in front, as argv[0], and hands over pointers into
// its own copy of the strings, which lives until parse_options has returned. The array has no
// closing null pointer, so the count alone marks its end.
parse_result parse(std::vector<std::string> args) {
  // This has to come before the pointers are taken, since an insertion moves the strings and would
  // leave earlier c_str() results dangling.
  args.insert(args.begin(), "kelvane");
  std::vector<const char*> argv;
  for (auto& a : args) argv.push_back(a.c_str());
  return parse_options(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, ReadEveryValue) {
  const auto r = parse({"--headless", "--frames", "120", "--seed", "42", "--save-dir", "/tmp/x", "--size", "800x480",
                        "--start", "Elita_screen02", "--hero", "oni", "--loadout", "0,-1,5", "--turret", "3",
                        "--platform", "android", "--screenshot", "10:a.png", "--screenshot", "20:b.png", "--dump",
                        "5:d.json", "--trace", "t.csv", "--service-log", "s.log", "--level", "m.tmj"});
  // Fatal, because the next line dereferences the optional; the parser's own message explains the
  // failure.
  ASSERT_TRUE(r.opts) << r.err;
  const options& o = *r.opts;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 480);
  // The hero is given by name and stored as a number: oni becomes 3.
  EXPECT_EQ(o.hero, 3);
  // A slot may be -1, and the three values keep the order in which they were typed.
  EXPECT_EQ(o.loadout, (std::array<int, 3>{0, -1, 5}));
  EXPECT_EQ(o.turret, 3);
  // A repeated --screenshot adds an entry rather than replacing the last one, and the size is
  // checked before [1] is read.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].frame, 20);
  EXPECT_EQ(o.screenshots[1].file, "b.png");
  EXPECT_EQ(o.dumps[0].file, "d.json");
}

TEST(Options, BadValuesNameTheOptionAndExitTwo) {
  // Each row pairs the arguments with the option that the message must name. The two can differ:
  // --hero without --start is answered with a message about --start, which is why the other hero,
  // loadout and turret rows give a start first.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--seed", "x1"}, "--seed"},
      {{"--size", "800"}, "--size"},
      {{"--size", "0x480"}, "--size"},
      {{"--start", "Elita_screen00", "--hero", "bob"}, "--hero"},
      {{"--start", "Elita_screen00", "--loadout", "1,2"}, "--loadout"},
      {{"--start", "Elita_screen00", "--loadout", "1,2,9"}, "--loadout"},
      {{"--start", "Elita_screen00", "--turret", "8"}, "--turret"},
      {{"--platform", "amiga"}, "--platform"},
      {{"--screenshot", "abc"}, "--screenshot"},
      {{"--dump", "3:"}, "--dump"},
      {{"--hero", "zeta"}, "--start"},
      {{"--bogus"}, "--bogus"},
      // An empty value is a bad value, never "not given".
      {{"--frames", ""}, "--frames"},
      {{"--save-dir", ""}, "--save-dir"},
      {{"--trace", ""}, "--trace"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--start", ""}, "--start"},
  };
  for (const auto& [args, option] : cases) {
    const auto r = parse(args);
    EXPECT_FALSE(r.opts) << args[0];
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_NE(r.err.find(option), std::string::npos) << r.err;
    // Even a closing newline would fail here.
    EXPECT_EQ(r.err.find('\n'), std::string::npos) << "one line: " << r.err;
  }
}

// A bad token is quoted, never echoed whole: a few tens of characters, no byte that could break
// the line or drive the terminal.
TEST(Options, BadTokensAreQuotedShortAndPrintable) {
  // About ten million digits: well formed as a number, but far too large for any integer type, so
  // it tests overflow and the length of the message together.
  const std::string huge(10 << 20, '7');
  // Holds an escape sequence that clears a terminal, both line-end characters and DEL. At 208
  // characters it would break the limit of 200 by itself if it were echoed whole.
  const std::string raw = std::string("x\x1b[2J\n\r\x7f") + std::string(200, 'y');
  const std::vector<std::vector<std::string>> cases{
      {"--frames", huge}, {"--size", raw}, {"--platform", raw}, {raw}, {"--dump", raw}, {"a", "b", raw},
  };
  for (const auto& args : cases) {
    const auto r = parse(args);
    ASSERT_EQ(r.code, 2);
    // The failure text is cut as well, or a broken limit would print megabytes.
    EXPECT_LT(r.err.size(), 200u) << r.err.substr(0, 300);
    // Where char is signed, bytes from 0x80 up are negative and count as below 0x20, so there the
    // message has to be plain ASCII.
    EXPECT_TRUE(std::none_of(r.err.begin(), r.err.end(), [](char c) { return c < 0x20 || c == 0x7f; })) << r.err;
  }
  // The escape byte has to appear as four visible characters: a backslash, x, 1 and B.
  EXPECT_NE(parse({"--hero", "\x1b"}).err.find("\\x1B"), std::string::npos);
}

// Help yields no options either, so a caller tells it from an error by code 0, and its text is in
// out, not err.
TEST(Options, HelpListsEveryOption) {
  const auto r = parse({"--help"});
  EXPECT_FALSE(r.opts);
  EXPECT_EQ(r.code, 0);
  for (const char* opt : {"--headless", "--frames", "--seed", "--save-dir", "--size", "--start", "--hero", "--loadout",
                          "--turret", "--level", "--input", "--platform", "--service-log", "--trace", "--screenshot",
                          "--dump", "--version"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(InputScript, ReadsEventsByFrameAndRejectsBadLines) {
  const auto s = input_script::parse(
      "# a comment\n3 key x down\n3 touch 1 down 10.5 20\n4 key x up  # trailing\n9 app suspend\n", "t");
  // Events of one frame keep the order of their lines: the key first, then the touch.
  ASSERT_EQ(s.events_for(3).size(), 2u);
  EXPECT_EQ(s.events_for(3)[0].k, eng::key::x);
  EXPECT_EQ(s.events_for(3)[1].type, eng::input_event::kind::touch_down);
  EXPECT_FLOAT_EQ(s.events_for(3)[1].x, 10.5f);
  EXPECT_EQ(s.events_for(4)[0].type, eng::input_event::kind::key_up);
  EXPECT_EQ(s.events_for(9)[0].type, eng::input_event::kind::suspend);
  EXPECT_TRUE(s.events_for(5).empty());

  // Each line breaks one rule. The long touch id fits 64 bits but not 32, and nan and inf are
  // there because the standard number readers accept them as floating-point values.
  for (const char* bad : {"x key x down", "1 key jump down", "1 key x sideways", "1 touch a down 1 2",
                          "1 touch 0 down 1", "1 app sleep", "1 mouse 0 0", "-1 key x down",
                          "1 touch 8800164408909346 down 1 2", "1 touch 0 down nan 2", "1 touch 0 down 1 inf"}) {
    try {
      (void)input_script::parse(std::string("0 key z down\n") + bad + "\n", "s.txt");
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("s.txt:2:"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace app
