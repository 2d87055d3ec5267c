#pragma once
// A trace read back as rows of named cells, so a test reads the columns it needs by name.
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace app::test_files {

using trace_row = std::map<std::string, std::string>;

// One line cut at each separator; an empty line is one empty cell.
inline std::vector<std::string> split_cells(const std::string& line, char sep = ',') {
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == sep)
      cells.emplace_back();
    else
      cells.back().push_back(c);
  }
  return cells;
}

inline std::vector<trace_row> read_trace_table(const std::string& csv) {
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = split_cells(line);
  std::vector<trace_row> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = split_cells(line);
    trace_row r;
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) r[header[i]] = cells[i];
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace app::test_files
