#pragma once
// A harness run as the scenario tests make it: a headless run into a clean folder, on a small map
// of tests/data/levels, with its trace and dumps read back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "files.hpp"
#include "trace_table.hpp"

namespace app::test_files {

inline std::filesystem::path test_level(const std::string& file) {
  return std::filesystem::path(KELVANE_TEST_DATA) / "levels" / file;
}

inline options headless_run(const std::filesystem::path& dir, long frames, std::uint64_t seed) {
  options o;
  o.headless = true;
  o.frames = frames;
  o.seed = seed;
  o.save_dir = dir.string();
  return o;
}

// On a test map from the first playing screen, traced into dir/trace.csv.
inline options map_run(const std::filesystem::path& dir, const std::string& map_file, int hero, long frames,
                       std::uint64_t seed) {
  options o = headless_run(dir, frames, seed);
  o.start = "Elita_screen00";
  o.hero = hero;
  o.level = test_level(map_file).string();
  o.trace = (dir / "trace.csv").string();
  return o;
}

inline std::filesystem::path dump_file(const std::filesystem::path& dir, long frame) {
  return dir / ("d" + std::to_string(frame) + ".json");
}

inline void add_dump(options& o, const std::filesystem::path& dir, long frame) {
  o.dumps.push_back({frame, dump_file(dir, frame).string()});
}

inline nlohmann::json read_json(const std::filesystem::path& file) { return nlohmann::json::parse(slurp(file)); }

// Every instance of a type in a dump, in the order of creation.
inline std::vector<nlohmann::json> of_type(const nlohmann::json& dump, const std::string& type) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& i : dump["instances"])
    if (i["type"] == type) out.push_back(i);
  return out;
}

inline double num(const trace_row& r, const std::string& column) { return std::stod(r.at(column)); }

// A trace read into a test's own row type: `make` picks the columns it needs from each row.
template <class Make>
auto read_trace_rows(const std::string& csv, Make make) {
  std::vector<decltype(make(trace_row{}))> rows;
  for (const trace_row& r : read_trace_table(csv)) rows.push_back(make(r));
  return rows;
}

}  // namespace app::test_files
