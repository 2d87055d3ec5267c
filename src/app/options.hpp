#pragma once
// The command line: what to run, how, and what to record.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct frame_file {
  long frame = 0;
  std::string file;
};

struct options {
  bool headless = false;
  bool autoplay = false;  // the built-in player drives the hero
  long frames = -1;  // -1: until the window closes
  std::optional<std::uint64_t> seed;
  std::string save_dir;
  int width = 1152, height = 640;
  std::string start;
  std::optional<int> hero;
  std::optional<std::array<int, 3>> loadout;
  std::optional<int> turret;
  std::string level;
  std::string input;
  std::string platform = "desktop";
  std::string service_log;
  std::string trace;
  std::vector<frame_file> screenshots;
  std::vector<frame_file> dumps;
};

struct parse_result {
  std::optional<options> opts;  // empty: exit with `code` after printing `out` / `err`
  int code = 0;
  std::string out;  // for stdout (--help, --version)
  std::string err;  // one line for stderr
};

parse_result parse_options(int argc, const char* const* argv);

}  // namespace app
